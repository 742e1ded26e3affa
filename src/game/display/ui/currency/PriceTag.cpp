/*
 * Shows an icon with a price to its right, centred on the icon's height, and groups the price's
 * digits by thousands.
 */
#include "game/display/ui/currency/PriceTag.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "kelve/assets/AAssets.hpp"

namespace trx {

// Splits off the last three digits and recurses on the rest: 1234567 gives "1", then " 234", then
// " 567".
std::string PriceTag::priceToString(int price) {
    return price < 1000 ? std::to_string(price) : priceToString(price / 1000) + " " + numOn3Places(price % 1000);
}

// Expects 0 to 999; 0 gives "000", so 1000 becomes "1 000".
std::string PriceTag::numOn3Places(int n) {
    const std::string digits = std::to_string(n);
    if (n <= 9) return "00" + digits;
    if (n <= 99) return "0" + digits;
    return digits;
}

PriceTag::PriceTag(std::string_view currencyTextureName)
    : _icon(make<EmptyImage>(AAssets::getTexture(currencyTextureName))), _price(GFont::_getFontStyleMediumGold()) {}

void PriceTag::construct() {
    Sprite::construct();
    addChild(_icon);
    addChild(_price);
    _price->_disposeWhenSetText = true;
    // Gives the field a height for layOut() to centre. The position does not depend on the text's
    // width.
    _price->_setText("000");
    layOut();
}

void PriceTag::setCurrencyTexture(std::string_view currencyTextureName) {
    _icon->setTexture(AAssets::getTexture(currencyTextureName));
    layOut();
}

void PriceTag::setPrice(int price) {
    _price->_setText(priceToString(price));
}

void PriceTag::setSpacing(int spacing) {
    _spacing = spacing;
    layOut();
}

void PriceTag::layOut() {
    _price->setPosition(_icon->width() + _spacing, (_icon->height() - _price->height()) / 2);
}

}  // namespace trx
