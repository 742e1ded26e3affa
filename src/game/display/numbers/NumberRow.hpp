#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Texture;
class TextureAtlas;

/// The glyph of a number atlas for a character. Throws an ArgumentError if it has none.
Texture* glyphOf(const TextureAtlas& atlas, int charCode);

/// What the two number displays have in common: a row of character places with its top edge at y = 0, which takes no
/// touches. The public settings show at the next change of value.
class NumberRow : public Sprite {
public:
    /// Whether the row starts at x = 0, ends there or is centred on it.
    static constexpr int TOP_LEFT = 0;
    static constexpr int TOP_RIGHT = 1;
    static constexpr int CENTER = 2;

    int maxDigits() const { return _maxDigits; }
    /// That of a row full of zeros, without spacing.
    Point maxSize() const { return _maxSize; }
    double maxNum() const;
    double minNum() const;

    int registration;
    /// From these values on, a number is shown in thousands or millions.
    int shortenToKiloFrom = 10000;
    int shortenToMegaFrom = 10000000;

protected:
    enum class Suffix { None, Kilo, Mega };
    struct Shortened {
        double value = 0;  ///< with its fraction
        Suffix suffix = Suffix::None;
    };

    NumberRow(int maxDigits, int registration);

    Shortened shorten(double value) const;

    Point _maxSize;

private:
    int _maxDigits;
};

}  // namespace trx
