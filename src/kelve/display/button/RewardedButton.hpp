#pragma once

#include "kelve/display/button/ButtonWithRewardDisplay.hpp"

#include <optional>

namespace trx {

/// A reward button that keeps, in the engine's utility store, how many rewards it has left to give.
class RewardedButton : public ButtonWithRewardDisplay {
public:
    /// Saves at once.
    static void setNumberOfRewards(std::string_view uniqueSaveName, int remaining);
    /// -1 for a name that has neither a count nor a default.
    static int getNumberOfRewards(std::string_view uniqueSaveName);

    using ButtonWithRewardDisplay::ButtonWithRewardDisplay;

    /// `numOfRewards` is the count until one is saved. No currency takes the reward away. This may hide the badge, but
    /// only setRewardVisible() shows it.
    void setReward(std::optional<std::string> currency, int amount, const std::string& currencyIconName,
                   std::string uniqueSaveName, int numOfRewards = 1, bool showInRightCorner = true);
    const std::string& uniqueSaveName() const { return _uniqueSaveName; }

    /// Both throw a StateError while there is no reward. The badge shows while the count is above 0.
    void setNumberOfRewards(int remaining);
    int getNumberOfRewards() const;

    std::string currencyType;

private:
    void requireReward() const;

    std::string _uniqueSaveName;
};

}  // namespace trx
