#pragma once

#include "kelve/unlockables/Goal.hpp"
#include "platform/core/Value.hpp"

namespace trx {

/// A goal with a lasting identity: it can be saved, and reported to a store's achievement service.
class Achievement : public Goal {
public:
    Achievement(std::string ID, std::string title, std::string description, int rewardDollars = 0, int rewardStars = 0,
                Ref<DisplayObject> graphic = {})
        : Goal(std::move(title), std::move(description), rewardDollars, rewardStars, std::move(graphic)),
          ID(std::move(ID)) {}

    /// With no test, no signal and no save.
    void unlock() { _unlocked = true; }

    /// Also its key in the achievement store.
    std::string ID;
    /// Empty where a service does not know it.
    std::string androidID;
    std::string amazonID;
    std::string iosID;
    /// For the game to fill as it likes.
    Value params = Value::map();
};

}  // namespace trx
