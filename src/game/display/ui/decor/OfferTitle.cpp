#include "game/display/ui/decor/OfferTitle.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"

namespace trx {

namespace {
/// The ribbon's face lies between its folded tails, and above its middle.
constexpr double faceWidth = 180;
constexpr double faceRise = 5;
}  // namespace

OfferTitle::OfferTitle(double titleSize)
    : _ribbon(imageOf("offer_title_bg")), _title(GFont::_getFontStyleLargeWhite(titleSize)) {}

void OfferTitle::construct() {
    Sprite::construct();
    addChild(_ribbon);
    addChild(_title);
}

void OfferTitle::_setText(std::string_view text) {
    _title->_setText(text);
    shrinkToWidth(*_title, faceWidth);
    centerAt(*_title, _ribbon->bounds().center() - Point{0, faceRise});
}

}  // namespace trx
