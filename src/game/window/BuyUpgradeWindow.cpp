/*
 * Shows one upgrade with its icon, texts, level pips and a price button, and sells the next level
 * at each press. initialize() builds the parts in order of dependence, then subscribes to the
 * vehicle's data. From then on onVehicleDataUpdate() is the one place that sets the pips, the
 * price and whether the button is enabled. The level counts and the price are read from the
 * vehicle data each time and are not stored here.
 */
#include "game/window/BuyUpgradeWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/upgrade/UpgradeProgressBar.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/VehicleData.hpp"
#include "game/gameSetup/vehicles/UpgradeConstants.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/mobile/Rating.hpp"
#include "game/window/Purchase.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/Align.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr int margin = 15;
constexpr int gap = 10;
constexpr int edge = 10;
constexpr int pipsWidth = 280;
constexpr int mostLevels = 15;
constexpr int coinGap = 5;
constexpr int priceWidth = 100;
/// What the close button covers of the title's line.
constexpr int closeButtonRoom = 20;

}  // namespace

// The vehicle is bound once, here, and the other methods use this reference without asking
// PlayerData again. It must therefore outlive the window.
BuyUpgradeWindow::BuyUpgradeWindow(int upgradeID)
    : _upgradeID(upgradeID), _vehicle(PlayerData::current().currentVehicleData()) {
    UpgradeConstants::indexOf(upgradeID);  // throws before anything is on the stage
    setCloseOnBackKeyPress(true);
    animationIn = ExternalWindowAnimations::IN_SLIDE_AND_FADE;
}

void BuyUpgradeWindow::initialize() {
    const auto icon = graphics->addChild(imageOf(UpgradeConstants::getUpgradeTextureName(_upgradeID)));
    icon->setPosition(margin, margin);

    // The button comes before the heading and the pips: the heading takes its width from the
    // button, and the pips are aligned to it.
    addBuyButton();
    _buyBtn->setPosition(margin + pipsWidth + gap, toInt32(icon->bounds().bottom()) + gap);
    addHeading(*icon);

    _pips = graphics->addChild(make<UpgradeProgressBar>(pipsWidth, mostLevels));
    _pips->setX(margin);
    Align::horizontallyFromItem(_buyBtn.get(), {_pips});

    _vehicle.onDataChanged_Sig.add(this, &BuyUpgradeWindow::onVehicleDataUpdate);
    // The signal reports later changes, so the first state is filled in by hand. Pips, button and
    // price field must all exist by now.
    onVehicleDataUpdate();

    const Rectangle button = _buyBtn->bounds();
    // The button is the lower right corner of the layout. If it is 100 wide, its right edge is at
    // 15 + 280 + 10 + 100 = 405 and the panel is 415 wide.
    updateBackground(toInt32(button.right()) + edge, toInt32(button.bottom()) + edge);
    ABasicExternalWindow::initialize();
    centerGraphics();
}

void BuyUpgradeWindow::addBuyButton() {
    const auto face = make<Sprite>();
    const auto coin = face->addChild(imageOf("ico_coin_gold"));
    _priceTextField = face->addChild(GFont::_getFontStyleCurrency());
    _priceTextField->_setWidth(priceWidth);
    _priceTextField->_alignL();
    // A placeholder, so that the field has text when its height is compared with the coin's below.
    // onVehicleDataUpdate() replaces it before initialize() ends.
    _priceTextField->_setText("-");
    _priceTextField->setX(coin->width() + coinGap);
    // The taller of the two serves as the reference and the other is aligned to it.
    if (coin->height() < _priceTextField->height()) {
        Align::horizontallyFromItem(_priceTextField.get(), {coin});
    } else {
        Align::horizontallyFromItem(coin.get(), {_priceTextField});
    }

    _buyBtn = graphics->addChild(o_createMediumButton(face, false));
    _buyBtn->name = "buy";
    _buyBtn->setReleaseCallback({this, &BuyUpgradeWindow::buyUpgrade});
}

void BuyUpgradeWindow::addHeading(const DisplayObject& icon) {
    const double textX = icon.bounds().right() + gap;
    // Reaches from the icon to the button's right edge. With an icon 60 wide and a button 100 wide
    // the texts start at 85 and are 280 + 10 + 100 - 70 = 320 wide, which ends them at 405, level
    // with the button.
    const double textWidth = pipsWidth + gap + _buyBtn->width() - (icon.width() + gap);

    const auto title = graphics->addChild(GFont::_getFontStyleUpgradeTitle());
    title->_setWidth(textWidth);
    title->_alignL();
    title->_setText(UpgradeConstants::getUpgradeTitle(_upgradeID));
    shrinkToWidth(*title, textWidth - closeButtonRoom);
    title->setPosition(textX, icon.y());

    const auto description = graphics->addChild(GFont::_getFontStyleSmallWhite());
    description->_setWidth(textWidth);
    description->_alignL();
    description->_setText(UpgradeConstants::getUpgradeDescription(_upgradeID));
    description->setPosition(textX, title->y() + title->_height() + 2);
}

int BuyUpgradeWindow::levelsBought() const {
    return _vehicle.upgrades(_upgradeID);
}

int BuyUpgradeWindow::levelsOnOffer() const {
    return VehicleStats::getCachedVehicleStats(_vehicle.currentLoadedVehicleID()).maxUpgrades(_upgradeID);
}

int BuyUpgradeWindow::nextLevelPrice() const {
    return UpgradeConstants::getUpgradePrice(_upgradeID, levelsBought(), _vehicle.currentLoadedVehicleID());
}

void BuyUpgradeWindow::onVehicleDataUpdate() {
    _pips->setUpgradesAvailable(levelsOnOffer());
    _pips->_upgradesBoughtWithColor(levelsBought());

    // At the last level the price is not looked up here. The button then shows the "full" text and
    // is disabled.
    const bool forSale = levelsBought() < levelsOnOffer();
    _priceTextField->_setText(forSale ? std::to_string(nextLevelPrice()) : Game::text("UPGRADE_FULL"));
    _buyBtn->setAlignIconToCenter(true);
    _buyBtn->setEnabled(forSale);
}

void BuyUpgradeWindow::buyUpgrade() {
    // Fixed before the sale, because delivery raises levelsBought(). With 3 of 5 levels held this
    // is 4 and the sale may go on; with 5 of 5 it is 6, which is more than are on offer, so the
    // purchase counts as already owned.
    const int level = levelsBought() + 1;
    const std::string kind = UpgradeConstants::getUpgradeStringID(_upgradeID);
    // The delivery captures by reference, so this purchase must not be used after the method
    // returns. Nothing here redraws the window; that is left to onVehicleDataUpdate().
    const Purchase purchase{
        .price = Price::coins(nextLevelPrice()),
        .owned = level > levelsOnOffer(),
        .deliver =
            [&] {
                _vehicle.setUpgrades(_upgradeID, level);
                _vehicle.flushData();
            },
        .receipt = {TrackerEvents::UPGRADE_BOUGHT, kind, _vehicle.currentLoadedVehicleID()},
    };
    // A finger that was already down may lift after the garage has been told of the close.
    if (closing() || !purchase.attempt(*this, "BuyUpgradeWindow")) return;
    // Reached only after a successful purchase, and reports the level just sold, not the one that
    // is next.
    Tracker::trackEvent(TrackerEvents::UPGRADE_BOUGHT_LEVEL, kind, std::to_string(level));
    offerRatingPrompt();
}

void BuyUpgradeWindow::requestClose() {
    ABasicExternalWindow::requestClose();
    processGameEvent(BUY_UPGRADE_WINDOW_CLOSE);
}

}  // namespace trx
