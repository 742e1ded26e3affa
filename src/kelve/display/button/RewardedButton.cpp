/*
 * Ties a button's reward badge to a count that lives in the engine's utility store under a save
 * name. setReward() has to come first: it registers the default count and remembers the name that
 * the instance methods then use. These go through the static ones, so a count can also be read or
 * written by name without a button.
 */
#include "kelve/display/button/RewardedButton.hpp"

#include "kelve/KelvEngine.hpp"
#include "kelve/utils/datastructure/SavedNumber.hpp"
#include "platform/core/Errors.hpp"

namespace trx {

namespace {
DataStorage& counts() {
    return KelvEngine::getInstance().utilsData();
}
}  // namespace

void RewardedButton::setNumberOfRewards(std::string_view uniqueSaveName, int remaining) {
    counts().dropUnless(uniqueSaveName, Value::Kind::Number);
    counts().set(uniqueSaveName, remaining);
    counts().flushData();
}

int RewardedButton::getNumberOfRewards(std::string_view uniqueSaveName) {
    return counts().has(uniqueSaveName) ? counts().get(uniqueSaveName).integer(-1) : -1;
}

void RewardedButton::setReward(std::optional<std::string> currency, int amount, const std::string& currencyIconName,
                               std::string uniqueSaveName, int numOfRewards, bool showInRightCorner) {
    if (!currency) {
        // The empty name marks the button as having no reward, so the instance count methods throw
        // from here on. The stored count is left alone.
        _uniqueSaveName.clear();
        setRewardVisible(false);
        return;
    }
    currencyType = std::move(*currency);
    _uniqueSaveName = std::move(uniqueSaveName);
    counts().addProperty(_uniqueSaveName, numOfRewards);
    dropUnlessWithin(counts(), _uniqueSaveName, {.least = 0});
    setupRewardDisplay(amount, currencyIconName, showInRightCorner);
    // This one-way check keeps a used-up reward hidden but leaves the badge as it was when some
    // remain.
    if (getNumberOfRewards() < 1) setRewardVisible(false);
}

void RewardedButton::setNumberOfRewards(int remaining) {
    requireReward();
    setNumberOfRewards(_uniqueSaveName, remaining);
    setRewardVisible(remaining > 0);
}

int RewardedButton::getNumberOfRewards() const {
    requireReward();
    return getNumberOfRewards(_uniqueSaveName);
}

void RewardedButton::requireReward() const {
    // A default registered by setReward() is enough to pass; a saved count is not needed.
    if (_uniqueSaveName.empty() || !counts().has(_uniqueSaveName)) {
        throw StateError("[RewardedButton].getRewardState() Reward was not initialized!");
    }
}

}  // namespace trx
