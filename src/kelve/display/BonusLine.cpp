/*
 * Lays a reward out from right to left: the icon ends at the origin, the amount ends at the icon,
 * and the plus stands before the visible digits. Each change of amount or icon runs layOut()
 * again, as the positions depend on both widths.
 */
#include "kelve/display/BonusLine.hpp"

#include "kelve/assets/AAssets.hpp"
#include "kelve/display/NumberDisplay.hpp"
#include "platform/display/Image.hpp"

namespace trx {

BonusLine::BonusLine(std::string cashTextureName, int number, int maxDigits)
    : _icon(make<Image>(AAssets::getTexture(cashTextureName))),
      _plus(make<Image>(AAssets::getTexture("plusb"))),
      _amount(make<NumberDisplay>(maxDigits, number, NumberDisplay::TOP_RIGHT, "b", true)) {}

void BonusLine::construct() {
    Sprite::construct();
    addChild(_icon);
    addChild(_plus);
    addChild(_amount);
    layOut();
}

int BonusLine::cash() const {
    return _amount->number();
}

void BonusLine::setCash(int cash) {
    _amount->setNumber(cash);
    layOut();
}

void BonusLine::setCashIconTextureName(std::string_view textureName) {
    _icon->setTexture(AAssets::getTexture(textureName));
    // The new texture's size must be taken over before layOut() reads the icon's width.
    _icon->readjustSize();
    layOut();
}

void BonusLine::layOut() {
    const auto centeredY = [this](const Image& image) { return offsetY + (_amount->height() - image.height()) / 2; };
    _icon->setPosition(-offsetX - _icon->width(), centeredY(*_icon));
    _amount->setPosition(_icon->x() - spacingX, offsetY);
    // Without offset and spacing, an icon of 20, digits of 30 and a plus of 10 put the plus at -20
    // - 30 - 10 = -60.
    _plus->setPosition(_amount->x() - _amount->visibleDigitsWidth() - spacingX - _plus->width(), centeredY(*_plus));
    // Zero still shows the plus; a negative amount hides it.
    _plus->setVisible(cash() >= 0);
}

}  // namespace trx
