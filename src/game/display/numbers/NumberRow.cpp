/*
 * Holds the glyph lookup, the value limits and the shortening rule that the number displays share.
 */
#include "game/display/numbers/NumberRow.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <algorithm>
#include <limits>

namespace trx {

Texture* glyphOf(const TextureAtlas& atlas, int charCode) {
    // Glyphs are named by their decimal character code, so '0' is looked up as "48".
    const std::string name = std::to_string(charCode);
    Texture* glyph = atlas.getTexture(name);
    if (!glyph) throw ArgumentError("[NumberRow] the atlas has no glyph " + name);
    return glyph;
}

NumberRow::NumberRow(int maxDigits, int registration) : registration(registration), _maxDigits(maxDigits) {
    setTouchable(false);
}

double NumberRow::maxNum() const {
    // One digit allows up to 999999; from five digits on, the 32-bit limit is the smaller one.
    return std::min<double>(std::pow(10, _maxDigits + 5.0) - 1, std::numeric_limits<std::int32_t>::max());
}

double NumberRow::minNum() const {
    return std::max<double>(1 - std::pow(10, _maxDigits + 4.0), std::numeric_limits<std::int32_t>::min());
}

NumberRow::Shortened NumberRow::shorten(double value) const {
    // Millions are tested first, because such a value passes the thousands test too. 12345 becomes
    // 12.345 with Kilo.
    if (value >= shortenToMegaFrom) return {value / 1000000, Suffix::Mega};
    if (value >= shortenToKiloFrom) return {value / 1000, Suffix::Kilo};
    return {value};
}

}  // namespace trx
