/*
 * Builds a row of pips and turns two counts into their state: one decides how many show, the other
 * how many are lit, both from the left. The pips are made in construct(), so the setters must not
 * be called before it. Positions come from the virtual place(), which a subclass can replace to
 * space or size the pips its own way.
 */
#include "game/display/ui/upgrade/UpgradeProgressBar.hpp"

#include "platform/core/Errors.hpp"

namespace trx {

UpgradeProgressBar::UpgradeProgressBar(int maxWidth, int maxUpgrades)
    : _maxWidth(maxWidth), _maxUpgrades(maxUpgrades), _upgradesAvailable(maxUpgrades) {
    // place() divides by this count, so zero must not get through.
    if (maxUpgrades < 1) throw ArgumentError("[UpgradeProgressBar] maxUpgrades has to be > 0 !");
}

void UpgradeProgressBar::construct() {
    Sprite::construct();
    for (int i = 0; i < _maxUpgrades; ++i) {
        _pips.push_back(addChild(make<UpgradeProgressToggleImage>()));
        place(pip(i), i);
    }
    // A new pip is lit, so all are put out here to match _upgradesBought.
    setUpgradesBought(0);
}

void UpgradeProgressBar::place(UpgradeProgressToggleImage& pip, int index) const {
    pip.setX(index * (_maxWidth - pip.width()) / _maxUpgrades);
}

void UpgradeProgressBar::setUpgradesAvailable(int count) {
    _upgradesAvailable = count;
    for (int i = 0; i < _maxUpgrades; ++i) pip(i).setVisible(i < count);
}

void UpgradeProgressBar::setUpgradesBought(int count) {
    _upgradesBought = count;
    for (int i = 0; i < _maxUpgrades; ++i) pip(i).setState(i < count);
}

void UpgradeProgressBar::_upgradesBoughtWithColor(int count) {
    if (count == _upgradesBought) return;
    setUpgradesBought(count);
    // The colour goes by place, lit or not: pips 0 to 4 turn bronze, 5 to 9 silver and later ones
    // gold.
    for (int i = 0; i < _maxUpgrades; ++i) pip(i)._setType(tierOfUpgrade(i));
}

void UpgradeProgressBar::_setType(UpgradeTier tier) {
    for (const auto& each : _pips) each->_setType(tier);
}

}  // namespace trx
