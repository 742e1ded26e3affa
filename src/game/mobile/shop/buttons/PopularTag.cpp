/*
 * Lays a right-aligned label over a ribbon; the label takes the ribbon's width and is shifted 3 to
 * the left and 1 up.
 */
#include "game/mobile/shop/buttons/PopularTag.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "kelve/assets/AAssets.hpp"

namespace trx {

void PopularTag::construct() {
    Sprite::construct();
    const auto ribbon = addChild(make<EmptyImage>(AAssets::getTexture("shop_popular")));
    _label = addChild(GFont::_getFontStyleClassic(12));
    _label->_alignR();
    _label->_setWidth(ribbon->width());
    _label->setPosition(-3, -1);
}

void PopularTag::_setText(std::string_view text) {
    // The label is made in construct(), so a text can be set only after that.
    _label->_setText(text);
}

}  // namespace trx
