/*
 * Keeps one upgrade kind's button in step with the current vehicle. PlayerData's signal leads to
 * followCurrentVehicle(), which moves the data subscription to the new vehicle and refreshes at
 * once. That vehicle's own signal leads to updateData(), which works out the tier first, then the
 * pips within that tier, then the sign. The sign is judged by the counts that updateData() stored,
 * so they have to be set before it.
 */
#include "game/display/ui/upgrade/UpgradeInfoButton.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/upgrade/UpgradeProgressBarSpacing.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/VehicleData.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {

namespace {
/// By tier.
constexpr std::array plates{"btn_maly_bg1", "btn_maly_silver_bg", "btn_maly_gold_bg"};
}  // namespace

void UpgradeInfoButton::construct() {
    ClickableSprite::construct();
    _canBuySign = addChild(imageOf("btn_upgrade_sign"));
    _background = addChild(imageOf(plates.front()));
    // The y of 1 - height puts the sign's bottom edge one unit below the plate's top, so that the
    // two overlap slightly.
    _canBuySign->setPosition(half(_background->width() - _canBuySign->width()), 1 - _canBuySign->height());
    highlight._cleanNodes();
    highlight._addNode(_canBuySign);

    const auto icon = addChild(imageOf(UpgradeConstants::getUpgradeTextureName(_upgradeID)));
    _pips = addChild(make<UpgradeProgressBarSpacing>(13, 12, 12, upgradesPerTier));
    _pips->setPosition(half(icon->width() - _pips->width()), icon->height() + 2);
    // Measured once, after the pips are placed. boundsUnder() answers with it whatever is shown or
    // hidden later.
    _extent = {0, 0, icon->width(), _pips->bounds().bottom()};

    PlayerData::current().onVehicleChanged_Sig.add(this, &UpgradeInfoButton::followCurrentVehicle);
    followCurrentVehicle();
}

void UpgradeInfoButton::followCurrentVehicle() {
    // Nothing is followed yet on the first call, from construct(). Later the old vehicle has to be
    // let go, or its changes would go on filling this button with its counts.
    if (_vehicle) _vehicle->onDataChanged_Sig.remove(this);
    _vehicle = &PlayerData::current().currentVehicleData();
    _vehicle->onDataChanged_Sig.add(this, &UpgradeInfoButton::updateData);
    updateData(*_vehicle);
}

void UpgradeInfoButton::updateData(VehicleData& vehicle) {
    _bought = vehicle.upgrades(_upgradeID);
    _available = VehicleStats::getCachedVehicleStats(vehicle.currentLoadedVehicleID()).maxUpgrades(_upgradeID);

    // The tier of the last one bought, so that a completed tier stays on show until the next purchase.
    _setType(tierOfUpgrade(_bought - 1));
    // With 7 bought, place 6 is silver, so 5 lie in lower tiers and 2 pips are lit; with 12
    // available, min(7, 5) shows all five. With 5 bought, place 4 is still bronze and its five
    // pips are all lit.
    const int inLowerTiers = upgradesPerTier * static_cast<int>(_tier);
    _pips->setUpgradesBought(std::min(_bought - inLowerTiers, upgradesPerTier));
    _pips->setUpgradesAvailable(std::min(_available - inLowerTiers, upgradesPerTier));
    _updateCanUpgradeInfo();
}

void UpgradeInfoButton::_setType(UpgradeTier tier) {
    _tier = tier;
    // The tier's value is the index into the plates, so both have to keep the same order.
    _background->setTexture(AAssets::getTexture(plates.at(static_cast<std::size_t>(tier))));
    _pips->_setType(tier);
}

void UpgradeInfoButton::_updateCanUpgradeInfo() {
    const int price = UpgradeConstants::getUpgradePrice(_upgradeID, _bought, PlayerData::current().currentVehicleID());
    _canBuySign->setVisible(_bought < _available && price <= Currency::getInstance().coins());
    if (showsCanBuySign()) {
        showHighLight(8, 50);
    } else {
        stopHighLight();
    }
}

bool UpgradeInfoButton::showsCanBuySign() const {
    return _canBuySign->visible();
}

}  // namespace trx
