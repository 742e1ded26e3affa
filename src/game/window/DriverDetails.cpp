/*
 * Shows one driver at a time: name, figure and bonuses, and below them either the experience
 * progress or a purchase button. construct() builds all the parts once, and show() fills them in
 * for a driver and can be called again for the next. The lock state decides which of the two lower
 * parts is visible. Both are laid out at the same height, so switching needs no new layout.
 */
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

constexpr double middle = DriverDetails::columnWidth / 2.0;
constexpr double nameY = 14;
constexpr double nameWidth = 280;
/// The darker field behind the figure and the bonuses, which ends above the level badge.
constexpr Rectangle showcase{0, 38, DriverDetails::fullWidth, 155};
// Ten points left of the middle of the full width.
constexpr Point figureFeet{DriverDetails::fullWidth / 2.0 - 10, 185};
constexpr double figureScale = 1.2;
constexpr Point bonusesCorner{DriverDetails::fullWidth - 48, 45};
constexpr double badgeTop = 200;
constexpr double badgeScale = 1;
constexpr double nextLevelGap = 10;
constexpr double rewardGap = 5;
constexpr double rewardSpacing = 5;
constexpr double shareGap = 10;
/// What a plate's bevel takes of its width.
constexpr double plateRim = 20;

constexpr int levelUpReward = 200;
constexpr double experienceSeconds = 0.5;

}  // namespace

void DriverDetails::construct() {
    Sprite::construct();
    // Added first, so that it is drawn behind the children that follow.
    addInset(*this, showcase);
    _name = addChild(GFont::_getFontStyleLargeWhite(30, GFont::COLOR_GOLD));
    _name->_setWidth(nameWidth);
    _name->_alignC();

    _figure = addChild(make<DriverBodySprite>());
    _figure->setScale(figureScale);
    _figure->setPosition(figureFeet);

    _bonuses = addChild(make<DriverBonusesDisplay>());
    _bonuses->setPosition(bonusesCorner);

    // Must come before addProgress(), which positions this button and places the share button next
    // to it.
    o_createDriverPurchaseButton();
    addProgress();
}

void DriverDetails::o_createDriverPurchaseButton() {
    // Kept as a member because showPrice() changes its currency and amount for each locked driver.
    _priceTag = make<PriceTag>("ico_coin_gold");
    _purchaseButton =
        addChild(ButtonFactory::create(ButtonFactory::MEDIUM, _priceTag, {}, ButtonFactory::Press::Stays));
    _purchaseButton->name = "buyDriver";
}

void DriverDetails::addProgress() {
    // Groups the badge, caption, share button and reward, so that show() can hide them with one
    // call. The purchase button stays outside, as it is visible when these are not. The group
    // itself is not moved, so its children use the same coordinates as the purchase button.
    _progress = addChild(make<Sprite>());

    _levelBadge = _progress->addChild(make<RoundedXPBar>(badgeScale));
    _levelBadge->setPosition(half(columnWidth - _levelBadge->width()), badgeTop);

    const auto nextLevel = _progress->addChild(GFont::_getFontStyleLargeWhite());
    nextLevel->_setWidth(columnWidth);
    nextLevel->_alignC();
    nextLevel->_setText(Game::text("NEXT_LEVEL"));
    shrinkToWidth(*nextLevel, columnWidth);
    // Centred after shrinking, since that can change the width. A badge 90 high puts the caption
    // at 200 + 90 + 10 = 300.
    nextLevel->setPosition(half(columnWidth - nextLevel->width()),
                           _levelBadge->y() + _levelBadge->height() + nextLevelGap);

    // The purchase button stands where the progress does, for a driver whom the player has not got.
    _purchaseButton->setPosition(half(columnWidth - _purchaseButton->width()), nextLevel->y());
    const auto share = _progress->addChild(
        ButtonFactory::create("btn_share", nullptr, SocialOpenGraphWindow::OPEN_GRAPH_SHARE_WINDOW));
    // Measured from the purchase button, which therefore has to be in place already, although the
    // two are not shown together.
    share->setX(_purchaseButton->bounds().right() + shareGap);
    Align::horizontallyFromItem(_purchaseButton.get(), {share});

    setLevelUpReward(levelUpReward, nextLevel->y() + nextLevel->height() + rewardGap);
    // Taken while both alternatives are laid out and before show() hides one, so the extent is not
    // tied to the lock state of a driver.
    _extent = {std::max(bounds().right(), share->bounds().right()), bounds().bottom()};
}

void DriverDetails::setLevelUpReward(int coins, double top) {
    const auto plus = _progress->addChild(GFont::_getFontStyleMediumWhite());
    plus->_setText("+");
    const auto coin = _progress->addChild(imageOf("ico_coin_gold"));
    const auto amount = _progress->addChild(GFont::_getFontStyleMediumGold());
    amount->_setText(std::to_string(coins));

    const DisplayItems line{plus, coin, amount};
    Align::aroundMiddleOnX(toInt32(middle), line, rewardSpacing);
    // The line is centred half the tallest item's height below the top, so that item begins
    // exactly there. With heights of 20, 30 and 24 and a top of 400, the middle is at 415.
    const double height = std::max({plus->height(), coin->height(), amount->height()});
    Align::horizontally(top + height / 2, line);
}

void DriverDetails::show(const Driver& driver) {
    _name->_setText(DriverPresets::getDriverName(driver.ID));
    centerAt(*_name, {middle, nameY});

    // Read once, so that all parts below agree on it. Each part is set for both cases, because the
    // previous driver may have left it in the other one.
    const bool locked = driver.locked();
    _figure->_setDriverGraphic(DriverPresets::getDriverBaseTextureName(driver.ID), locked);
    _bonuses->showButtonsForUnusedSlots(!locked);
    _bonuses->updateDriver(driver.ID);

    _progress->setVisible(!locked);
    // Also runs for a locked driver, while the group is hidden, so the badge does not keep the
    // last driver's experience.
    _levelBadge->animateToXP(DriverData::getCachedDriverData(driver.ID).xp(), experienceSeconds);

    _purchaseButton->setVisible(locked);
    if (locked) {
        showPrice(driver);
    } else {
        // Ends the highlight that showPrice() may have started for a locked driver shown earlier.
        _purchaseButton->stopHighLight(true);
    }
}

void DriverDetails::showPrice(const Driver& driver) {
    const Price price = Price::of(driver);
    // The currency can differ from driver to driver, so the icon is set along with the amount.
    _priceTag->setCurrencyTexture(price.iconTextureName());
    _priceTag->setPrice(price.amount);
    // Shrunk once currency and amount are known, as both affect the width. A plate 200 wide leaves
    // 180 for the tag, which is then centred at its new size.
    shrinkToWidth(*_priceTag, _purchaseButton->upState()->width() - plateRim);
    _purchaseButton->setAlignIconToCenter(true);
    _purchaseButton->showHighLight(50, 40, 0.3);
}

}  // namespace trx
