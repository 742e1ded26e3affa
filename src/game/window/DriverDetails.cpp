#include "game/window/DriverDetails.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/currency/PriceTag.hpp"
#include "game/display/ui/driver/DriverBodySprite.hpp"
#include "game/display/ui/driver/DriverBonusesDisplay.hpp"
#include "game/display/ui/driver/RoundedXPBar.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameSetup/drivers/Driver.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/mobile/facebook/social/SocialOpenGraphWindow.hpp"
#include "game/window/Purchase.hpp"
#include "game/window/run/WindowDressing.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/Align.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

namespace {

constexpr double middle = DriverDetails::fullWidth / 2.0;
constexpr double nameY = 14;
/// The darker field behind the figure and the bonuses.
constexpr Rectangle showcase{0, 38, DriverDetails::fullWidth, 180};
constexpr Point figureFeet{middle - 10, 198};
constexpr double figureScale = 1.2;
constexpr Point bonusesCorner{DriverDetails::fullWidth - 48, 45};
/// The progress keeps to the left of the share button.
constexpr double progressMiddle = 85;
constexpr double badgeTop = 224;
constexpr double nextLevelY = 281;
constexpr double rewardY = 310;
constexpr double purchaseY = 276;
/// What a plate's bevel takes of its width.
constexpr double plateRim = 20;

constexpr int levelUpReward = 200;
constexpr double experienceSeconds = 0.5;

}  // namespace

void DriverDetails::construct() {
    Sprite::construct();
    addInset(*this, showcase);
    _name = addChild(GFont::_getFontStyleLargeWhite(30, GFont::COLOR_GOLD));

    _figure = addChild(make<DriverBodySprite>());
    _figure->setScale(figureScale);
    _figure->setPosition(figureFeet);

    _bonuses = addChild(make<DriverBonusesDisplay>());
    _bonuses->setPosition(bonusesCorner);

    addProgress();

    _priceTag = make<PriceTag>("ico_coin_gold");
    _purchaseButton =
        addChild(ButtonFactory::create(ButtonFactory::MEDIUM, _priceTag, {}, ButtonFactory::Press::Stays));
    _purchaseButton->name = "buyDriver";
    centerAt(*_purchaseButton, {middle, purchaseY});
}

void DriverDetails::addProgress() {
    _progress = addChild(make<Sprite>());

    _levelBadge = _progress->addChild(make<RoundedXPBar>(1.2));
    _levelBadge->setPosition(half(fullWidth - _levelBadge->width()), badgeTop);

    const auto share = _progress->addChild(
        ButtonFactory::create("btn_share", nullptr, SocialOpenGraphWindow::OPEN_GRAPH_SHARE_WINDOW));
    centerAt(*share, {fullWidth - share->width() / 2, columnHeight - share->height() / 2});

    const auto nextLevel = _progress->addChild(GFont::_getFontStyleLargeWhite());
    nextLevel->_setText(Game::text("NEXT_LEVEL"));
    shrinkToWidth(*nextLevel, 2 * progressMiddle);
    centerAt(*nextLevel, {progressMiddle, nextLevelY});

    addLevelUpReward(levelUpReward);
}

void DriverDetails::addLevelUpReward(int coins) {
    const auto plus = _progress->addChild(GFont::_getFontStyleMediumWhite());
    plus->_setText("+");
    const auto coin = _progress->addChild(imageOf("ico_coin_gold"));
    const auto amount = _progress->addChild(GFont::_getFontStyleMediumGold());
    amount->_setText(std::to_string(coins));

    const DisplayItems line{plus, coin, amount};
    Align::aroundMiddleOnX(toInt32(progressMiddle), line, 2);
    Align::horizontally(rewardY, line);
}

void DriverDetails::show(const Driver& driver) {
    _name->_setText(DriverPresets::getDriverName(driver.ID));
    shrinkToWidth(*_name, columnWidth);
    centerAt(*_name, {middle, nameY});

    const bool locked = driver.locked();
    _figure->_setDriverGraphic(DriverPresets::getDriverBaseTextureName(driver.ID), locked);
    _bonuses->showButtonsForUnusedSlots(!locked);
    _bonuses->updateDriver(driver.ID);

    _progress->setVisible(!locked);
    _levelBadge->animateToXP(DriverData::getCachedDriverData(driver.ID).xp(), experienceSeconds);

    _purchaseButton->setVisible(locked);
    if (locked) {
        showPrice(driver);
    } else {
        _purchaseButton->stopHighLight(true);
    }
}

void DriverDetails::showPrice(const Driver& driver) {
    const Price price = Price::of(driver);
    _priceTag->setCurrencyTexture(price.iconTextureName());
    _priceTag->setPrice(price.amount);
    shrinkToWidth(*_priceTag, _purchaseButton->upState()->width() - plateRim);
    _purchaseButton->setAlignIconToCenter(true);
    _purchaseButton->showHighLight(50, 40, 0.3);
}

}  // namespace trx
