/*
 * Lays out a shop tile as a stack of child images and text lines, then fills them through small
 * setters. construct() makes the children and the setters write straight into them without a
 * check, so no setter may run before construct(). The currency given to the constructor is merely
 * stored until construct() applies it, and the tile starts with its amount, tick and popular tag
 * hidden.
 */
#include "game/mobile/shop/buttons/ShopButton.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/mobile/shop/buttons/PopularTag.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

void ShopButton::construct() {
    ScrollSafeButton::construct();
    ButtonFactory::dress(*this);

    _tile = addImage("shop_bg");
    _picture = addChild(make<EmptyImage>());
    _popularTag = addChild(make<PopularTag>());
    _popularTag->setPosition(_tile->width() - 76, 32);
    _tick = addImage("btn_ico_okay", {98, 120}, 0.86);
    _currencyIcon = addImage("ico_coin_gold", {25, 8}, 0.7);
    _pricePlate = addImage("shop_button");
    _pricePlate->setPosition(half(_tile->width() - _pricePlate->width()), 84);

    _bonus = addLine(GFont::_getFontStyleShopBonus(), {0, 132});
    _bonus->_setHeight(23);
    _price = addLine(GFont::_getFontStyleShopPrice(), {0, 90});
    // Both lines start at x 0 and get the tile's full width, so that centring within the field
    // also centres them on the tile.
    for (MTextField* centred : {_bonus.get(), _price.get()}) {
        centred->_setWidth(_tile->width());
        centred->_alignC();
    }
    _amount = addLine(GFont::_getFontStyleShopCoinText(), {50, 6});

    // The setter takes its text by value, so it can move that copy back into the same field.
    _setCurrencyType(_currencyType);
    _setCurrency();
    _setBonusActivated(false);
    _popularTag->setVisible(false);
}

Ref<EmptyImage> ShopButton::addImage(std::string_view texture, Point position, double scale) {
    auto image = addChild(make<EmptyImage>(AAssets::getTexture(texture)));
    image->setPosition(position);
    image->setScale(scale);
    return image;
}

Ref<MTextField> ShopButton::addLine(const Ref<MTextField>& field, Point position) {
    field->_disposeWhenSetText = true;
    field->setPosition(position);
    return addChild(field);
}

void ShopButton::_setIcon(std::string_view textureID) {
    _picture->setTexture(AAssets::getTexture(textureID));
}

void ShopButton::_setCurrencyType(std::string currencyType) {
    _currencyType = std::move(currencyType);
    // An unknown currency is stored, but the amount keeps its former colour and icon.
    if (_currencyType != COIN && _currencyType != GEMS) return;
    _amount->_setColorRedraw(_currencyType == COIN ? GFont::COLOR_GOLD : GFont::COLOR_RED);
    _currencyIcon->setTexture(AAssets::getTexture(_currencyType == COIN ? "ico_coin_gold" : "ico_ruby"));
}

void ShopButton::_setCurrency(std::string_view text) {
    _amount->_setText(text);
    _currencyIcon->setVisible(!text.empty());
}

void ShopButton::_setButtonPrice(std::string_view text) {
    _price->_setText(text);
}

void ShopButton::_setBonus(std::string_view text) {
    _bonus->_setText(text);
    _bonus->_alignVC();
}

void ShopButton::_setBonusActivated(bool active) {
    _tick->setVisible(active);
}

void ShopButton::_setPopularInfo(std::string_view text) {
    _popularTag->_setText(text);
    _popularTag->setVisible(!text.empty());
}

}  // namespace trx
