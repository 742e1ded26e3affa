#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class ClippedImage;
class TextureAtlas;

/// One drum of a counter: a glyph rolls down out of the cell as the next rolls in from above.
class VerticalTwistNumberDisplay : public Sprite {
public:
    /// Positions 0 to 9 are the digits; these follow.
    static constexpr int blankPosition = 10;
    static constexpr int kiloPosition = 11;
    static constexpr int megaPosition = 12;

    explicit VerticalTwistNumberDisplay(Ref<TextureAtlas> atlas);

    /// Shows a position, whole or between two. With `zeroEnabled` 9 rolls on to 0; without, 0 is blank and 9 rolls on
    /// to the blank and the suffixes.
    void setTo(double value, bool zeroEnabled = true);
    void setToCharCode(int charCode);
    /// Shows the roll from one character to another, `ratio` of the way through.
    void setDetailed(int firstCharCode, int secondCharCode, double ratio);

    double currentValue() const { return _value; }
    /// -1 unless setToCharCode() has set what is shown.
    int currentCharCode() const { return _charCode; }

    /// Setting it chooses between K and M, or k and m, for every drum.
    bool useUpperCase() const { return _useUpperCase; }
    void setUseUpperCase(bool upperCase);

protected:
    void construct() override;

private:
    struct Half {
        Ref<ClippedImage> image;
        int charCode = '0';
    };

    void roll(int leavingCode, int comingCode, double ratio);
    void showCharacter(Half& half, int charCode);

    Ref<TextureAtlas> _atlas;
    Half _lower;
    Half _upper;
    double _digitWidth = 0;  ///< that of the 0, in which the other digits are centred
    double _value = 0;
    int _charCode = -1;
    bool _useUpperCase = false;
};

}  // namespace trx
