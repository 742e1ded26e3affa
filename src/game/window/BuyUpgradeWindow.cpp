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
#include "game/window/run/WindowDressing.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/Align.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr int margin = 22;
constexpr int gap = 10;
constexpr int pipsWidth = 280;
constexpr int mostLevels = 15;
constexpr int pipsPadding = 14;
constexpr int pipsFieldWidth = pipsWidth + 2 * pipsPadding;
constexpr int pipsFieldHeight = 44;
constexpr double largestPipScale = 1.4;
constexpr int buttonWidth = 150;
constexpr int windowWidth = margin + pipsFieldWidth + gap + buttonWidth + margin;
/// What the close button covers of the title's line.
constexpr int closeButtonRoom = 20;

/// A button's face: the caption, behind a coin if it is a price.
Ref<Sprite> makeFace(const std::string& caption, bool withCoin) {
    const auto face = make<Sprite>();
    const auto text = face->addChild(GFont::_getFontStyleCurrency());
    text->_setText(caption);
    if (withCoin) {
        const auto coin = face->addChild(imageOf("ico_coin_gold"));
        Align::horizontallyFromItem(text, coin);
        text->setX(coin->width());
    }
    shrinkToWidth(*face, buttonWidth - 2 * gap);
    return face;
}

}  // namespace

BuyUpgradeWindow::BuyUpgradeWindow(int upgradeID)
    : _upgradeID(upgradeID), _vehicle(PlayerData::current().currentVehicleData()) {
    UpgradeConstants::indexOf(upgradeID);  // throws before anything is on the stage
    setCloseOnBackKeyPress(true);
    animationIn = ExternalWindowAnimations::IN_SLIDE_AND_FADE;
}

void BuyUpgradeWindow::initialize() {
    const double headingBottom = addHeading();

    _buyBtn = graphics->addChild(o_createMediumButton(nullptr, false));
    _buyBtn->name = "buy";
    _buyBtn->setReleaseCallback({this, &BuyUpgradeWindow::buyUpgrade});
    _buyBtn->setPosition(margin + pipsFieldWidth + gap, toInt32(headingBottom) + gap);

    addPips({margin, _buyBtn->bounds().center().y - half(pipsFieldHeight), pipsFieldWidth, pipsFieldHeight});

    _vehicle.onDataChanged_Sig.add(this, &BuyUpgradeWindow::onVehicleDataUpdate);
    onVehicleDataUpdate();

    updateBackground(windowWidth, toInt32(_buyBtn->bounds().bottom()) + margin);
    ABasicExternalWindow::initialize();
    centerGraphics();
}

double BuyUpgradeWindow::addHeading() {
    const auto icon = graphics->addChild(imageOf(UpgradeConstants::getUpgradeTextureName(_upgradeID)));
    icon->setPosition(margin, margin);
    const double textX = icon->bounds().right() + gap;
    const double textWidth = windowWidth - margin - textX;

    const auto title = graphics->addChild(GFont::_getFontStyleUpgradeTitle(24));
    title->_setText(UpgradeConstants::getUpgradeTitle(_upgradeID));
    shrinkToWidth(*title, textWidth - closeButtonRoom);
    title->setPosition(textX, margin - 2);

    const auto description = graphics->addChild(GFont::_getFontStyleSmallWhite());
    description->_setWidth(textWidth);
    description->_setText(UpgradeConstants::getUpgradeDescription(_upgradeID));
    description->setPosition(textX, title->bounds().bottom() - 4);

    return std::max(icon->bounds().bottom(), description->bounds().bottom());
}

void BuyUpgradeWindow::addPips(const Rectangle& field) {
    addInset(*graphics, field, 0.16);
    _pips = graphics->addChild(make<UpgradeProgressBar>(pipsWidth, mostLevels));
    _pips->setUpgradesAvailable(levelsOnOffer());

    // Hidden pips count in the row's bounds, so it is measured up to the last one that shows.
    const double shownWidth = _pips->getChildAt(std::clamp(levelsOnOffer(), 1, mostLevels) - 1)->bounds().right();
    const double scale = std::min(pipsWidth / shownWidth, largestPipScale);
    _pips->setScale(scale);
    _pips->setPosition(field.center() - Point{shownWidth * scale, _pips->height()} / 2);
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
    _pips->_upgradesBoughtWithColor(levelsBought());

    const bool forSale = levelsBought() < levelsOnOffer();
    _buyBtn->setIcon(makeFace(forSale ? std::to_string(nextLevelPrice()) : Game::text("UPGRADE_FULL"), forSale));
    _buyBtn->setEnabled(forSale);
}

void BuyUpgradeWindow::buyUpgrade() {
    const int level = levelsBought() + 1;
    const std::string kind = UpgradeConstants::getUpgradeStringID(_upgradeID);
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
    Tracker::trackEvent(TrackerEvents::UPGRADE_BOUGHT_LEVEL, kind, std::to_string(level));
    offerRatingPrompt();
}

void BuyUpgradeWindow::requestClose() {
    ABasicExternalWindow::requestClose();
    processGameEvent(BUY_UPGRADE_WINDOW_CLOSE);
}

}  // namespace trx
