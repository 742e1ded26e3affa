/*
 * Draws one drum from two clipped glyphs stacked in a cell: the arriving one above, the leaving
 * one below. setTo() turns a position into two characters and a ratio, the character code methods
 * supply them directly, and all end in roll(), which places the halves. The set of characters is
 * shared by every drum, so a change of case reaches each one at its next setTo().
 */
#include "game/display/numbers/VerticalTwistNumberDisplay.hpp"

#include "game/display/numbers/ClippedImage.hpp"
#include "game/display/numbers/NumberRow.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <algorithm>

namespace trx {
namespace {

// The index is the drum position: blank at 10, then the suffixes at 11 and 12. Both strings must
// keep this order and length.
constexpr std::string_view lowerCaseDrum = "0123456789 km";
constexpr std::string_view upperCaseDrum = "0123456789 KM";

struct Drum {
    std::string_view characters = lowerCaseDrum;
};

}  // namespace

VerticalTwistNumberDisplay::VerticalTwistNumberDisplay(Ref<TextureAtlas> atlas) : _atlas(std::move(atlas)) {}

void VerticalTwistNumberDisplay::construct() {
    Sprite::construct();
    _lower.image = addChild(make<ClippedImage>(glyphOf(*_atlas, _lower.charCode)));
    _upper.image = addChild(make<ClippedImage>(glyphOf(*_atlas, _upper.charCode)));
    _digitWidth = _lower.image->width();
    setTo(0);
}

void VerticalTwistNumberDisplay::setTo(double value, bool zeroEnabled) {
    const double position = value > 0 ? std::min<double>(value, megaPosition) : 0;
    const int whole = toInt32(position);
    const int leaving = whole == 0 && !zeroEnabled ? blankPosition : whole;
    // 9.5 rolls from 9 to 0 with the zero enabled, and from 9 to the blank without. The minimum
    // keeps the index inside the string at the last position.
    const int coming = whole >= 9 && zeroEnabled ? 0 : std::min(whole + 1, megaPosition);
    const std::string_view characters = singleton<Drum>().characters;
    roll(characters[leaving], characters[coming], position - whole);
    _value = value;
}

void VerticalTwistNumberDisplay::setToCharCode(int charCode) {
    if (charCode == _charCode) return;
    roll(charCode, charCode, 0);
    // Must follow roll(), which resets the code to -1.
    _charCode = charCode;
}

void VerticalTwistNumberDisplay::setDetailed(int firstCharCode, int secondCharCode, double ratio) {
    if (ratio >= 1) {
        setToCharCode(secondCharCode);
    } else {
        roll(firstCharCode, secondCharCode, ratio);
    }
}

void VerticalTwistNumberDisplay::setUseUpperCase(bool upperCase) {
    if (upperCase == _useUpperCase) return;
    _useUpperCase = upperCase;
    singleton<Drum>().characters = upperCase ? upperCaseDrum : lowerCaseDrum;
}

void VerticalTwistNumberDisplay::roll(int leavingCode, int comingCode, double ratio) {
    showCharacter(_lower, leavingCode);
    // A glyph that does not show yet must not widen the drum.
    showCharacter(_upper, ratio > 0 ? comingCode : leavingCode);
    // At a ratio of 0.25 the upper half shows the bottom quarter of the new glyph, and the lower
    // half the top three quarters of the old one, moved down by that quarter. The textures are set
    // first because the clipping reads their size.
    _upper.image->setVerticalPosition(2 - ratio);
    _upper.image->setVisible(ratio > 0);
    _lower.image->setVerticalPosition(1 - ratio);
    _lower.image->setY(_upper.image->scaledHeight());
    _charCode = -1;
}

void VerticalTwistNumberDisplay::showCharacter(Half& half, int charCode) {
    if (charCode == half.charCode) return;
    half.image->setTexture(glyphOf(*_atlas, charCode));
    half.charCode = charCode;
    const bool isDigit = charCode >= '0' && charCode <= '9';
    // Narrow digits are centred in the width of the 0, so they do not jitter sideways as the drum
    // turns.
    half.image->setX(isDigit ? (_digitWidth - half.image->texture()->width()) / 2 : 0);
}

}  // namespace trx
