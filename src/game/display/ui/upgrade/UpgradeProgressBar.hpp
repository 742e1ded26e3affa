#pragma once

#include "game/display/ui/upgrade/UpgradeProgressToggleImage.hpp"

namespace trx {

/// A row of pips spread over a width, one for each possible upgrade.
class UpgradeProgressBar : public Sprite {
public:
    /// Throws an ArgumentError for fewer than one pip.
    explicit UpgradeProgressBar(int maxWidth, int maxUpgrades = 10);

    int maxUpgrades() const { return _maxUpgrades; }
    /// How many pips show, from the left; all at first.
    int upgradesAvailable() const { return _upgradesAvailable; }
    void setUpgradesAvailable(int count);
    /// How many are lit.
    int upgradesBought() const { return _upgradesBought; }
    void setUpgradesBought(int count);
    /// Also gives each pip the colour of its own tier.
    void _upgradesBoughtWithColor(int count);
    /// Gives all pips one tier's colour.
    void _setType(UpgradeTier tier);

protected:
    void construct() override;
    virtual void place(UpgradeProgressToggleImage& pip, int index) const;

private:
    UpgradeProgressToggleImage& pip(int index) const { return *_pips[static_cast<std::size_t>(index)]; }

    std::vector<Ref<UpgradeProgressToggleImage>> _pips;
    int _maxWidth;
    int _maxUpgrades;
    int _upgradesAvailable;
    int _upgradesBought = 0;
};

}  // namespace trx
