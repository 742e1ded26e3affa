/*
 * Fills the hover panel from a step and holds what all panels of this class share: their layout
 * metrics and one common instance. The texts are copied when setUpgrade() runs, so a later change
 * of the step's cost shows only after another call.
 */
#include "kelve/upgrades/display/DefaultSingleUpgrRollOver.hpp"

#include "kelve/upgrades/SingleUpgrade.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {
struct UpgradeRollOverStatics {
    RollOverPanel::Metrics metrics{.maxWidth = 130, .spacingY = 2};
    Ref<DefaultSingleUpgrRollOver> instance;
};
}  // namespace

RollOverPanel::Metrics& DefaultSingleUpgrRollOver::sharedMetrics() {
    return singleton<UpgradeRollOverStatics>().metrics;
}

DefaultSingleUpgrRollOver& DefaultSingleUpgrRollOver::getSharedInstance() {
    auto& instance = singleton<UpgradeRollOverStatics>().instance;
    // Assigned through a reference, so the new panel replaces the disposed one for later callers
    // too.
    if (!instance || instance->disposed()) instance = make<DefaultSingleUpgrRollOver>();
    return *instance;
}

void DefaultSingleUpgrRollOver::setUpgrade(Ref<SingleUpgrade> upgrade) {
    _upgrade = std::move(upgrade);
    // Null forgets the step but leaves the last texts standing.
    if (!_upgrade) return;
    setTitle(_upgrade->title());
    setDescription(_upgrade->description());
    // A cost of 0 reads "Free", and one of 25 reads "25 ★".
    setPrice(_upgrade->cost() == 0 ? "Free" : toText(_upgrade->cost()) + " ★");
}

void DefaultSingleUpgrRollOver::setShowPrice(bool show) {
    _showAmount = show;
    layOut();
}

}  // namespace trx
