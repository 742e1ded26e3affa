#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Image;
class Texture;

/// A whole number shown with one image per digit. The textures are "0" to "9" and "minus", each with a suffix.
class NumberDisplay : public Sprite {
public:
    /// Which point of the number's top edge lies at the origin.
    enum Registration { TOP_LEFT, TOP_RIGHT, CENTER };

    explicit NumberDisplay(int maxDigits, int number = 0, Registration anchor = TOP_LEFT, std::string suffix = {},
                           bool showNegativeNumber = false);

    /// The value last set. What is shown is clamped to the digits there are.
    int number() const { return _number; }
    void setNumber(int number);
    /// Pops the digits that change. `duration` is in seconds.
    void numberAnimateTo(int number, double duration = 0.5);
    void stopAnimations() { setNumber(_number); }
    void updatePositions();

    void setNumberSuffix(std::string suffix);
    /// While off, a negative number turns the digits on show into minus signs.
    void setShowNegativeNumber(bool show);

    int maxDigits() const { return _maxDigits; }
    int maxInt() const { return _maxInt; }
    Point maxSize() const { return _maxSize; }
    double visibleDigitsWidth() const;

    Registration registration;

protected:
    void construct() override;

    void animateDigit(std::size_t index, int glyph, double duration);
    void hideDigit(std::size_t index, double duration);
    Texture* getCharTexture(int glyph) const;

private:
    static constexpr int minusGlyph = -1;
    static constexpr int noGlyph = -2;

    struct Digit {
        Ref<Image> image;
        /// What the image shows once its tweens are over.
        int glyph = noGlyph;
    };

    /// What shows the present number, least significant first.
    std::vector<int> glyphs() const;

    int _maxDigits;
    int _maxInt = 0;
    int _number;
    std::string _numberSuffix;
    bool _showNegativeNumber;
    Point _maxSize;
    std::vector<Digit> _digits;
    std::size_t _visibleCount = 1;
};

}  // namespace trx
