/*
 * Keeps two lists of upgrades, one per kind, and one map of aliases over both. The totals, the
 * reset and the clearing walk the lists, while lookups go through the map and sort out the kind by
 * a cast. An upgrade that was given only an alias can therefore be found, but is left out of
 * totals, resets and clearing.
 */
#include "kelve/upgrades/UpgradeManager.hpp"

#include "kelve/upgrades/LeveledUpgrade.hpp"

#include <algorithm>

namespace trx {

void UpgradeManager::addSingleUpgrade(Ref<SingleUpgrade> singleUpgrade, const std::string& alias) {
    _singleUpgrades.push_back(singleUpgrade);
    if (!alias.empty()) addSingleUpgradeAlias(alias, singleUpgrade);
}

void UpgradeManager::addLeveledUpgrade(Ref<LeveledUpgrade> leveledUpgrade, const std::string& alias) {
    _leveledUpgrades.push_back(leveledUpgrade);
    if (!alias.empty()) addLeveledUpgradeAlias(alias, leveledUpgrade);
}

void UpgradeManager::addSingleUpgradeAlias(const std::string& alias, Ref<SingleUpgrade> singleUpgrade) {
    // Replaces an earlier holder of the alias, of either kind. That upgrade stays in its list and
    // under its other aliases.
    _upgradeAliases[alias] = singleUpgrade;
}

void UpgradeManager::addLeveledUpgradeAlias(const std::string& alias, Ref<LeveledUpgrade> leveledUpgrade) {
    _upgradeAliases[alias] = leveledUpgrade;
}

AUpgrade* UpgradeManager::find(const std::string& alias) const {
    const auto found = _upgradeAliases.find(alias);
    return found == _upgradeAliases.end() ? nullptr : found->second.get();
}

SingleUpgrade* UpgradeManager::getSingleUpgrade(const std::string& alias) const {
    // The cast gives null both for a null from find() and for a leveled upgrade.
    return dynamic_cast<SingleUpgrade*>(find(alias));
}

LeveledUpgrade* UpgradeManager::getLeveledUpgrade(const std::string& alias) const {
    return dynamic_cast<LeveledUpgrade*>(find(alias));
}

bool UpgradeManager::isUpgradeUnlocked(const std::string& alias) const {
    // An alias names one upgrade, so at most one of the two lookups succeeds. An unknown alias
    // ends up as false.
    if (const LeveledUpgrade* leveled = getLeveledUpgrade(alias)) return leveled->isAllUnlocked();
    const SingleUpgrade* single = getSingleUpgrade(alias);
    return single && single->unlocked();
}

bool UpgradeManager::isAllUnlocked() const {
    // True when both lists are empty.
    return std::ranges::all_of(_singleUpgrades, &SingleUpgrade::unlocked) &&
           std::ranges::all_of(_leveledUpgrades, &LeveledUpgrade::isAllUnlocked);
}

int UpgradeManager::numOfUnlockedLvlUpgrades() const {
    // A leveled upgrade without steps counts too: its index of -1 equals 0 - 1.
    return static_cast<int>(std::ranges::count_if(_leveledUpgrades, &LeveledUpgrade::isAllUnlocked));
}

int UpgradeManager::getNumOfAvailableLvlUpgrades(int resources) const {
    return static_cast<int>(std::ranges::count_if(_leveledUpgrades, [resources](const LeveledUpgrade* upgrade) {
        // Each upgrade is held against the full amount, not against what the others would leave.
        // With 10 resources and two next steps at 8 each the answer is 2, though only one could be
        // paid for.
        return upgrade->nextUpgrade() && upgrade->nextUpgrade()->cost() <= resources;
    }));
}

int UpgradeManager::resetLvlUpgrades() {
    int refund = 0;
    // Only sums up; crediting the refund to the player is left to the caller.
    for (LeveledUpgrade* upgrade : _leveledUpgrades) refund += upgrade->resetUnlockedUpgrades();
    return refund;
}

void UpgradeManager::clearRegisteredObjects() {
    for (SingleUpgrade* upgrade : _singleUpgrades) upgrade->clearUpgradeableObjects();
    for (LeveledUpgrade* upgrade : _leveledUpgrades) upgrade->clearUpgradeableObjects();
}

}  // namespace trx
