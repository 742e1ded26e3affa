/*
 * Unlocks steps in order and folds their changes into one accumulated set. A step is applied to
 * the objects present when it is unlocked and is also merged into the set, so an object registered
 * later needs only the set and no replay of the steps. The set starts from the initial step and
 * then takes in the bought ones up to _activeUpgradeIndex.
 */
#include "kelve/upgrades/LeveledUpgrade.hpp"

namespace trx {

void LeveledUpgrade::setInitUpgrade(Ref<SingleUpgrade> step) {
    _initUpgrade = std::move(step);
    startFromInitUpgrade();
    // Bought steps are only merged here, and the next loop applies the result. Index 1 merges
    // steps 0 and 1, while -1 merges none.
    for (int index = 0; index <= _activeUpgradeIndex; ++index) accumulate(*stepAt(index));
    for (Object* object : upgradeableObjects()) catchUp(*object);
}

bool LeveledUpgrade::addUpgrade(Ref<SingleUpgrade> step) {
    if (!step || step->upgradeClass() != upgradeClass()) return false;
    _upgrades.push_back(std::move(step));
    return true;
}

bool LeveledUpgrade::unlockNextUpgrade() {
    SingleUpgrade* step = nextUpgrade();
    if (!step) return false;
    step->unlock();
    ++_activeUpgradeIndex;
    // unlock() above serves the objects registered with the step itself, and this call serves
    // those registered with the whole upgrade.
    applyAndAccumulate(*step);
    return true;
}

int LeveledUpgrade::resetUnlockedUpgrades() {
    startFromInitUpgrade();
    int refund = 0;
    // With costs of 10, 20 and 30 and the index at 2, this adds 30 + 20 + 10 = 60 and leaves the
    // index at -1. The initial step's cost is not included.
    for (; _activeUpgradeIndex >= 0; --_activeUpgradeIndex) refund += activeUpgrade()->cost();
    return refund;
}

SingleUpgrade* LeveledUpgrade::stepAt(int index) const {
    return index >= 0 && index < numOfUpgrades() ? _upgrades[static_cast<std::size_t>(index)].get() : nullptr;
}

void LeveledUpgrade::startFromInitUpgrade() {
    _accumulatedPropUpgrades.clear();
    if (_initUpgrade) applyAndAccumulate(*_initUpgrade);
}

void LeveledUpgrade::applyAndAccumulate(const SingleUpgrade& step) {
    for (const auto& change : step.propertyUpgrades()) {
        for (Object* object : upgradeableObjects()) change->applyUpgrade(*object);
    }
    accumulate(step);
}

void LeveledUpgrade::accumulate(const SingleUpgrade& step) {
    for (const auto& change : step.propertyUpgrades()) {
        std::string key;
        for (const std::string& name : change->subPropertyNames()) key += name;
        // The lookup creates a null entry for a new key, which the else branch then fills. Path
        // names "a" and "b" with property "c" give the key "abc".
        if (auto& entry = _accumulatedPropUpgrades[key + change->propertyName()]) {
            entry->mergeUpgrade(*change);
        } else {
            // Later merges alter the entry, so it must be a copy. Otherwise they would change the
            // step's own values, and a reset would start from the wrong ones.
            entry = change->copy();
        }
    }
}

void LeveledUpgrade::catchUp(Object& object) {
    for (const auto& [key, change] : _accumulatedPropUpgrades) change->applyUpgrade(object);
}

void LeveledUpgrade::dropContents() {
    _initUpgrade = nullptr;
    _upgrades.clear();
    _accumulatedPropUpgrades.clear();
    _activeUpgradeIndex = -1;
}

void LeveledUpgrade::onDispose() {
    // This must precede the base call, which empties the list. After a shallow dispose the list is
    // already empty, so the steps live on.
    for (SingleUpgrade* step : _upgrades) step->dispose();
    AUpgrade::onDispose();
}

}  // namespace trx
