#pragma once

#include "kelve/upgrades/ILeveledUpgrade.hpp"
#include "kelve/upgrades/SingleUpgrade.hpp"

namespace trx {

/// A chain of steps, bought in order, over an initial step that is free. It keeps the changes of all of them merged
/// into one per property, for the objects that register later.
class LeveledUpgrade : public AUpgrade, public ILeveledUpgrade {
public:
    using AUpgrade::AUpgrade;

    SingleUpgrade* activeUpgrade() const override { return stepAt(_activeUpgradeIndex); }
    SingleUpgrade* nextUpgrade() const override { return stepAt(_activeUpgradeIndex + 1); }
    int activeUpgradeIndex() const override { return _activeUpgradeIndex; }
    int numOfUpgrades() const override { return static_cast<int>(_upgrades.size()); }
    const std::vector<Ref<SingleUpgrade>>& singleUpgrades() const override { return _upgrades; }
    void setInitUpgrade(Ref<SingleUpgrade> step) override;
    SingleUpgrade* initUpgrade() const override { return _initUpgrade; }
    bool addUpgrade(Ref<SingleUpgrade> step) override;
    bool unlockNextUpgrade() override;
    int resetUnlockedUpgrades() override;
    const Accumulation& activePropUpgrades() const override { return _accumulatedPropUpgrades; }
    bool isAllUnlocked() const override { return _activeUpgradeIndex == numOfUpgrades() - 1; }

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
