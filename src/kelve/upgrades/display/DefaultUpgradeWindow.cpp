/*
 * Fills the window with one display per leveled upgrade, each made by a factory that all windows
 * share.
 */
#include "kelve/upgrades/display/DefaultUpgradeWindow.hpp"

#include "kelve/upgrades/display/DefaultLvlUpgradeDisplay.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {
struct UpgradeDisplayClass {
    DefaultUpgradeWindow::DisplayClass factory =
        make<DefaultLvlUpgradeDisplay, const Ref<LeveledUpgrade>&, const UpgradeCurrency&>;
};
}  // namespace

DefaultUpgradeWindow::DisplayClass& DefaultUpgradeWindow::displayClass() {
    return singleton<UpgradeDisplayClass>().factory;
}

void DefaultUpgradeWindow::initialize() {
    // The displays are added before the base class initializes the grid.
    displayUpgrades(_lvlUpgrades);
    GridWindow::initialize();
}

void DefaultUpgradeWindow::displayUpgrades(const std::vector<Ref<LeveledUpgrade>>& lvlUpgrades) {
    // The factory is fetched for each upgrade, so setting another one affects only displays made
    // afterwards.
    for (const Ref<LeveledUpgrade>& upgrade : lvlUpgrades) addDisplay(displayClass()(upgrade, _currency));
}

}  // namespace trx
