#include "game/display/ui/decor/OfferTitle.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

namespace {
/// The ribbon's face lies between its folded tails.
constexpr double faceWidth = 180;
/// From the top that would centre the text's size to the text's top.
constexpr double titleRise = 10;
}  // namespace

OfferTitle::OfferTitle(double titleSize)
    : _ribbon(imageOf("offer_title_bg")), _title(GFont::_getFontStyleLargeWhite(titleSize)), _titleSize(titleSize) {}

void OfferTitle::construct() {
    Sprite::construct();
    addChild(_ribbon);
    addChild(_title);
}

void OfferTitle::_setText(std::string_view text) {
    _title->_setText(text);
    shrinkToWidth(*_title, faceWidth);
    _title->setPosition(toInt32((_ribbon->width() - _title->width()) * 0.5),
                        toInt32((_ribbon->height() - _titleSize) * 0.5) - titleRise);
}

}  // namespace trx
