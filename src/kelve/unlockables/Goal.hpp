#pragma once

#include "kelve/unlockables/IUnlockable.hpp"

#include <string>
#include <vector>

namespace trx {

class DisplayObject;

/// What achievements and objectives share, over the contract of either. It unlocks, for good, at the first check that
/// finds all of its requirements unlocked.
template <class Contract>
class Goal : public Contract {
public:
    Goal(std::string title, std::string description, int rewardDollars = 0, int rewardStars = 0,
         Ref<DisplayObject> graphic = {});

    void addUnlockable(Ref<IUnlockable> unlockable) { _reqs.push_back(std::move(unlockable)); }

    bool unlocked() const override { return _unlocked; }
    /// The mean of the requirements' ratios. Without any, 0 until it is unlocked.
    double getUnlockedRatio() const override;
    bool checkUnlocked(bool deepCheck = false) override;

    const std::string& title() const override { return _title; }
    void setTitle(std::string title) override { _title = std::move(title); }
    const std::string& description() const override { return _description; }
    void setDescription(std::string description) override { _description = std::move(description); }
    int rewardDollars() const override { return _rewardDollars; }
    void setRewardDollars(int rewardDollars) override { _rewardDollars = rewardDollars; }
    int rewardStars() const override { return _rewardStars; }
    void setRewardStars(int rewardStars) override { _rewardStars = rewardStars; }
    DisplayObject* graphic() const override { return _graphic; }
    void setGraphic(Ref<DisplayObject> graphic) override { _graphic = std::move(graphic); }
    void setGroups(std::vector<int> groups) override { _groups = std::move(groups); }
    const std::vector<int>& groups() const override { return _groups; }

protected:
    void onDispose() override;

    bool _unlocked = false;

private:
    std::string _title;
    std::string _description;
    int _rewardDollars;
    int _rewardStars;
    Ref<DisplayObject> _graphic;
    std::vector<int> _groups;
    std::vector<Ref<IUnlockable>> _reqs;
};

}  // namespace trx
