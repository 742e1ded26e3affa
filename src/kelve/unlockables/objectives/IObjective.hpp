#pragma once

#include "kelve/unlockables/IUnlockable.hpp"

#include <string>
#include <vector>

namespace trx {

class DisplayObject;

/// An unlockable that waits its turn in an ObjectiveStack.
class IObjective : public IUnlockable {
public:
    virtual const std::string& title() const = 0;
    virtual void setTitle(std::string title) = 0;
    virtual const std::string& description() const = 0;
    virtual void setDescription(std::string description) = 0;
    /// For the game to pay; the engine never does.
    virtual int rewardDollars() const = 0;
    virtual void setRewardDollars(int rewardDollars) = 0;
    virtual int rewardStars() const = 0;
    virtual void setRewardStars(int rewardStars) = 0;
    virtual DisplayObject* graphic() const = 0;
    virtual void setGraphic(Ref<DisplayObject> graphic) = 0;
    virtual void setGroups(std::vector<int> groups) = 0;
    virtual const std::vector<int>& groups() const = 0;
};

}  // namespace trx
