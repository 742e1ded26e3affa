#pragma once

#include "platform/core/Object.hpp"

#include <map>
#include <string>
#include <vector>

namespace trx {

class AUpgrade;
class LeveledUpgrade;
class SingleUpgrade;

/// Lists a game's upgrades and finds them by alias. Both kinds share the aliases, and the last to take one keeps it.
class UpgradeManager : public Object {
public:
    /// The empty alias is none.
    void addSingleUpgrade(Ref<SingleUpgrade> singleUpgrade, const std::string& alias = {});
    void addLeveledUpgrade(Ref<LeveledUpgrade> leveledUpgrade, const std::string& alias = {});
    /// The upgrade need not be in a list.
    void addSingleUpgradeAlias(const std::string& alias, Ref<SingleUpgrade> singleUpgrade);
    void addLeveledUpgradeAlias(const std::string& alias, Ref<LeveledUpgrade> leveledUpgrade);

    /// Null for an alias that is unknown or names the other kind.
    SingleUpgrade* getSingleUpgrade(const std::string& alias) const;
    LeveledUpgrade* getLeveledUpgrade(const std::string& alias) const;
    const std::vector<Ref<SingleUpgrade>>& singleUpgrades() const { return _singleUpgrades; }
    const std::vector<Ref<LeveledUpgrade>>& leveledUpgrades() const { return _leveledUpgrades; }

    // A leveled upgrade counts as unlocked when all of its steps are.

    bool isUpgradeUnlocked(const std::string& alias) const;
    bool isAllUnlocked() const;
    int numOfUnlockedLvlUpgrades() const;
    /// How many have a next step that `resources` would pay for.
    int getNumOfAvailableLvlUpgrades(int resources) const;

    /// Gives the sum of the refunds.
    int resetLvlUpgrades();
    void clearRegisteredObjects();

private:
    AUpgrade* find(const std::string& alias) const;

    std::vector<Ref<SingleUpgrade>> _singleUpgrades;
    std::vector<Ref<LeveledUpgrade>> _leveledUpgrades;
    std::map<std::string, Ref<AUpgrade>> _upgradeAliases;
};

}  // namespace trx
