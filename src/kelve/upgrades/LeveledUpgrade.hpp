#pragma once

#include "kelve/upgrades/SingleUpgrade.hpp"

#include <map>

namespace trx {

/// A chain of steps, bought in order, over an initial step that is free. It keeps the changes of all of them merged
/// into one per property, for the objects that register later.
class LeveledUpgrade : public AUpgrade {
public:
    /// By the names of the path and the property, run together.
    using Accumulation = std::map<std::string, std::unique_ptr<IPropertyUpgrade>>;

    using AUpgrade::AUpgrade;

    SingleUpgrade* initUpgrade() const { return _initUpgrade; }
    /// Applies it, and then everything unlocked, to the registered objects.
    void setInitUpgrade(Ref<SingleUpgrade> step);
    /// False for a step of any other class than this upgrade's own.
    bool addUpgrade(Ref<SingleUpgrade> step);
    const std::vector<Ref<SingleUpgrade>>& singleUpgrades() const { return _upgrades; }
    int numOfUpgrades() const { return static_cast<int>(_upgrades.size()); }

    /// -1 while no step is bought.
    int activeUpgradeIndex() const { return _activeUpgradeIndex; }
    /// Each is null if there is no such step.
    SingleUpgrade* activeUpgrade() const { return stepAt(_activeUpgradeIndex); }
    SingleUpgrade* nextUpgrade() const { return stepAt(_activeUpgradeIndex + 1); }
    bool isAllUnlocked() const { return !nextUpgrade(); }
    const Accumulation& activePropUpgrades() const { return _accumulatedPropUpgrades; }

    /// False if there is no next step.
    bool unlockNextUpgrade();
    /// Goes back to the initial step, and gives what the bought steps cost. Objects lose only what that step sets back.
    int resetUnlockedUpgrades();

protected:
    void catchUp(Object& object) override;
    void dropContents() override;
    void onDispose() override;

private:
    SingleUpgrade* stepAt(int index) const;
    void accumulate(const SingleUpgrade& step);
    void applyAndAccumulate(const SingleUpgrade& step);
    void startFromInitUpgrade();

    Ref<SingleUpgrade> _initUpgrade;
    std::vector<Ref<SingleUpgrade>> _upgrades;
    Accumulation _accumulatedPropUpgrades;
    int _activeUpgradeIndex = -1;
};

}  // namespace trx
