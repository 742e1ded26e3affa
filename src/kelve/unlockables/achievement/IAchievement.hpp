#pragma once

#include "kelve/unlockables/IUnlockable.hpp"

#include <string>
#include <vector>

namespace trx {

class DisplayObject;
class Value;

/// An unlockable with a lasting identity: it can be saved, and reported to a store's achievement service.
class IAchievement : public IUnlockable {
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
    /// The check groups that it is in. AchievementManager keeps these in step with its own lists.
    virtual void setGroups(std::vector<int> groups) = 0;
    virtual const std::vector<int>& groups() const = 0;
    /// Empty where a service does not know it.
    virtual const std::string& androidID() const = 0;
    virtual void setAndroidID(std::string id) = 0;
    virtual const std::string& amazonID() const = 0;
    virtual void setAmazonID(std::string id) = 0;
    virtual const std::string& iosID() const = 0;
    virtual void setIosID(std::string id) = 0;
    /// Also its key in the achievement store.
    virtual const std::string& ID() const = 0;
    virtual void setID(std::string id) = 0;
    /// For the game to fill as it likes.
    virtual Value& params() = 0;
    /// With no test, no signal and no save.
    virtual void unlock() = 0;
};

}  // namespace trx
