/*
 * Reduces a window to two buttons on either side of an anchor point, with the panel hidden and the
 * barrier transparent. construct() makes the OK button, initialize() brings it up to date, and
 * updateBackground() places both buttons. Subclasses supply updateBuyBtn() and buyItem().
 */
#include "game/window/BuyWindow.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/mobile/shop/ShopUtils.hpp"
#include "game/mobile/shop/ShopViewWindow.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/Button.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/NineSliceImage.hpp"

namespace trx {

namespace {
constexpr const char* okIcon = "btn_ico_okay";
}

Point BuyWindow::getBottomMiddlePoint(const DisplayObject& displayObject) {
    // Takes the position as the top left corner: an object at (40, 10) that is 100 by 30 gives
    // (90, 40).
    return displayObject.position() + Point{static_cast<double>(half(displayObject.width())), displayObject.height()};
}

BuyWindow::BuyWindow(Point position, Value params) : ABasicExternalWindow(std::move(params)), _anchor(position) {
    setCloseOnBackKeyPress(true);
    animationIn = animationOut = ExternalWindowAnimations::NONE;
}

void BuyWindow::construct() {
    ABasicExternalWindow::construct();
    _background->setVisible(false);
    setBarrier_alpha(0);

    _buyBtnIcon = imageOf(okIcon);
    buyBtn = graphics->addChild(o_createSmallestButton(_buyBtnIcon, false));
    buyBtn->name = "buy";
    buyBtn->setReleaseCallback({this, &BuyWindow::buyItem});
}

void BuyWindow::initialize() {
    ABasicExternalWindow::initialize();
    updateBuyBtn();
    updateBackground(0, 0);
}

void BuyWindow::updateBackground(int /*width*/, int /*height*/) {
    // The anchor becomes the origin of the graphics, so the buttons are placed relative to it.
    // With a spacing of 15, a close button 40 wide goes to -55 and ends at -15, while OK starts at
    // 15.
    graphics->setPosition(_anchor);
    closeBtn->setPosition(-closeBtn->width() - _btnSpacing, _btnTopOffset);
    buyBtn->setPosition(_btnSpacing, _btnTopOffset);
}

void BuyWindow::setBtnSpacing(int spacing) {
    // Lays out at once, so this needs the buttons that construct() makes.
    _btnSpacing = spacing;
    updateBackground(0, 0);
}

void BuyWindow::setBtnTopOffset(int offset) {
    _btnTopOffset = offset;
    updateBackground(0, 0);
}

void BuyWindow::setBuyBtnState(bool /*canPurchase*/) {
    buyBtn->setEnabled(true);
    setBuyBtnIconTextureName(okIcon);
}

void BuyWindow::setBuyBtnIconTextureName(std::string_view textureName) {
    _buyBtnIcon->setTexture(AAssets::getTexture(textureName));
    // The icon takes the new texture's size first, since centring it depends on that size.
    _buyBtnIcon->readjustSize();
    buyBtn->setAlignIconToCenter(true);
}

void BuyWindow::openShop(const std::string& tab, const std::string& windowTrackingID) {
    openExternalWindow(ShopUtils::requestShopWindow(tab, windowTrackingID));
}

void BuyWindow::onExternalWindowWillClose() {
    // A visit to the shop may have changed the balance. The check runs before the base class
    // handles the close, while the shop is still the opened window.
    if (dynamic_cast<ShopViewWindow*>(openedExtWindow())) updateBuyBtn();
    ABasicExternalWindow::onExternalWindowWillClose();
}

}  // namespace trx
