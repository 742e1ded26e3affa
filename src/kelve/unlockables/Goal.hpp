#pragma once

#include "kelve/unlockables/IUnlockable.hpp"

#include <string>
#include <vector>

namespace trx {

class DisplayObject;

/// What achievements and objectives share. It unlocks, for good, at the first check that finds all of its
/// requirements unlocked.
class Goal : public IUnlockable {
public:
    Goal(std::string title, std::string description, int rewardDollars = 0, int rewardStars = 0,
         Ref<DisplayObject> graphic = {});

    void addUnlockable(Ref<IUnlockable> unlockable) { _reqs.push_back(std::move(unlockable)); }

    bool unlocked() const override { return _unlocked; }
    /// The mean of the requirements' ratios. Without any, 0 until it is unlocked.
    double getUnlockedRatio() const override;
    bool checkUnlocked(bool deepCheck = false) override;

    std::string title;
    std::string description;
    /// For the game to pay; the engine never does.
    int rewardDollars;
    int rewardStars;
    Ref<DisplayObject> graphic;
    /// The check groups that it is in. AchievementManager keeps these in step with its own lists.
    std::vector<int> groups;

protected:
    void onDispose() override;

    bool _unlocked = false;

private:
    std::vector<Ref<IUnlockable>> _reqs;
};

}  // namespace trx
