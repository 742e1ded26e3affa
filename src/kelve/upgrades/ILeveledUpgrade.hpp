#pragma once

#include "kelve/upgrades/propertyUpgrade/IPropertyUpgrade.hpp"
#include "platform/core/Object.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace trx {

class SingleUpgrade;

/// A chain of steps bought in order, over an initial step that is free.
class ILeveledUpgrade {
public:
    /// One merged change per property, by the names of the path and the property, run together.
    using Accumulation = std::map<std::string, std::unique_ptr<IPropertyUpgrade>>;

    /// Each is null if there is no such step.
    virtual SingleUpgrade* activeUpgrade() const = 0;
    virtual SingleUpgrade* nextUpgrade() const = 0;
    /// -1 while no step is bought.
    virtual int activeUpgradeIndex() const = 0;
    virtual int numOfUpgrades() const = 0;
    virtual const std::vector<Ref<SingleUpgrade>>& singleUpgrades() const = 0;
    /// Applies it, and then everything unlocked, to the registered objects.
    virtual void setInitUpgrade(Ref<SingleUpgrade> step) = 0;
    virtual SingleUpgrade* initUpgrade() const = 0;
    /// False for a step of any other class than this upgrade's own.
    virtual bool addUpgrade(Ref<SingleUpgrade> step) = 0;
    /// False if there is no next step.
    virtual bool unlockNextUpgrade() = 0;
    /// Goes back to the initial step, and gives what the bought steps cost. Objects lose only what that step sets back.
    virtual int resetUnlockedUpgrades() = 0;
    virtual const Accumulation& activePropUpgrades() const = 0;
    virtual bool isAllUnlocked() const = 0;

protected:
    ~ILeveledUpgrade() = default;
};

}  // namespace trx
