#pragma once

#include "game/display/numbers/NumberRow.hpp"

namespace trx {

class Image;

/// A whole number as a row of glyph images, shortened with K or M. What is still too long loses its left end.
class ShortenedNumberDisplay : public NumberRow {
public:
    ShortenedNumberDisplay(Ref<TextureAtlas> atlas, int maxDigits, int number = 0, int registration = TOP_LEFT);

    int value() const { return _value; }
    /// Shows a new value at once, and ends any pops; the value it already has changes nothing.
    void setValue(int value);
    /// Pops each character that changes; `duration` is in seconds.
    void valueAnimateTo(int value, double duration = 0.5);
    /// The characters that are shown, or will be when the pops end.
    const std::string& text() const { return _text; }

    /// Extra points between places; may be negative.
    int letterSpacing() const { return _letterSpacing; }
    void setLetterSpacing(int spacing);

    bool useUpperCaseForShortNum = true;

protected:
    void construct() override;

private:
    std::string textOf(int value) const;
    /// Null for a place that the text does not reach.
    Texture* glyphAt(std::size_t place) const;
    void pop(Image& image, Texture* glyph, double duration);
    void layOut();
    void showAtOnce();

    Ref<TextureAtlas> _atlas;
    /// The rightmost first.
    std::vector<Ref<Image>> _places;
    int _value;
    std::string _text;
    int _letterSpacing = 0;
};

}  // namespace trx
