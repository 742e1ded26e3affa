/*
 * Adds identifiers and free parameters to the state and the checks that Goal supplies, and lets
 * code unlock an achievement without a test.
 */
#pragma once

#include "kelve/unlockables/Goal.hpp"
#include "kelve/unlockables/achievement/IAchievement.hpp"
#include "platform/core/Value.hpp"

namespace trx {

class Achievement : public Goal<IAchievement> {
public:
    Achievement(std::string ID, std::string title, std::string description, int rewardDollars = 0, int rewardStars = 0,
                Ref<DisplayObject> graphic = {})
        : Goal(std::move(title), std::move(description), rewardDollars, rewardStars, std::move(graphic)),
          _id(std::move(ID)) {}

    const std::string& androidID() const override { return _androidID; }
    void setAndroidID(std::string id) override { _androidID = std::move(id); }
    const std::string& amazonID() const override { return _amazonID; }
    void setAmazonID(std::string id) override { _amazonID = std::move(id); }
    const std::string& iosID() const override { return _iosID; }
    void setIosID(std::string id) override { _iosID = std::move(id); }
    const std::string& ID() const override { return _id; }
    void setID(std::string id) override { _id = std::move(id); }
    Value& params() override { return _params; }
    // Sets the flag alone, whatever the requirements say, and later checks then give true. Listing
    // it, emptying its groups and the signal are left to AchievementManager.
    void unlock() override { _unlocked = true; }

private:
    // The store identifiers start empty, and AchievementManager finds nothing for an empty one.
    std::string _androidID;
    std::string _amazonID;
    std::string _iosID;
    std::string _id;
    // A map from the start; params() hands out a reference, so callers change this very value.
    Value _params = Value::map();
};

}  // namespace trx
