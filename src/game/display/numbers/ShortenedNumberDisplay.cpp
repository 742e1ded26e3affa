/*
 * Shows an integer as a row of glyph images whose places are counted from the right. textOf()
 * makes the characters, and a change either replaces them at once or compares old and new text
 * place by place, to pop or fade only what differs. The text is updated before any animation
 * starts, so glyphAt() and layOut() work with the final characters throughout. Tweens on a place
 * are removed before new ones are added, so two changes never pull at one image.
 */
#include "game/display/numbers/ShortenedNumberDisplay.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Tween.hpp"

#include <algorithm>

namespace trx {
namespace {

constexpr double popScale = 1.3;

void showGlyph(Image& image, Texture* glyph) {
    image.setTexture(glyph);
    image.readjustSize();
}

void fadeOut(Image& image, double seconds) {
    removeTweens(&image);
    // Hiding the image at the end lets a later pop() know that it has to fade in from nothing.
    tween(&image, seconds).to(Prop::Alpha, 0).onComplete({&image, [&image] { image.setVisible(false); }});
}

/// The character of a place counted from the right; 0 beyond the text.
char characterAt(const std::string& text, std::size_t place) {
    return place < text.size() ? text[text.size() - 1 - place] : '\0';
}

}  // namespace

ShortenedNumberDisplay::ShortenedNumberDisplay(Ref<TextureAtlas> atlas, int maxDigits, int number, int registration)
    : NumberRow(maxDigits, registration), _atlas(std::move(atlas)), _value(number) {
    if (maxDigits < 1) throw ArgumentError("ShortenedIntDisplay - maxDigits has to be > 0");
    if (!_atlas) throw ArgumentError("ShortenedIntDisplay - atlas is null");
}

void ShortenedNumberDisplay::construct() {
    NumberRow::construct();
    Texture* zero = glyphOf(*_atlas, '0');
    for (int place = 0; place < maxDigits(); ++place) {
        Image* image = _places.emplace_back(addChild(make<Image>(zero)));
        image->setPivot(half(zero->width()), half(zero->height()));
        image->setY(image->pivotY());
    }
    _maxSize = {zero->width() * maxDigits(), zero->height()};
    // A full row of zeros gives every place an x, as later layouts move only the places that the
    // text reaches.
    _text.assign(_places.size(), '0');
    layOut();
    showAtOnce();
}

void ShortenedNumberDisplay::setValue(int value) {
    if (value == _value) return;  // which would cut a running pop short
    _value = value;
    showAtOnce();
}

void ShortenedNumberDisplay::showAtOnce() {
    _text = textOf(_value);
    for (std::size_t place = 0; place < _places.size(); ++place) {
        Image& image = *_places[place];
        Texture* glyph = glyphAt(place);
        removeTweens(&image);
        image.setVisible(glyph != nullptr);
        // An interrupted pop or fade may have left the image enlarged or half transparent.
        image.setAlpha(1);
        image.setScale(1);
        if (glyph) showGlyph(image, glyph);
    }
    layOut();
}

void ShortenedNumberDisplay::valueAnimateTo(int value, double duration) {
    if (value == _value) return;
    _value = value;
    const std::string oldText = std::exchange(_text, textOf(value));
    for (std::size_t place = 0; place < _places.size(); ++place) {
        // Places are matched from the right: 1234 to 1239 pops only the units, while 99 to 100
        // pops three places and 100 to 99 fades the third. A place whose character stays keeps any
        // pop it is in.
        if (characterAt(_text, place) == characterAt(oldText, place)) continue;
        if (Texture* glyph = glyphAt(place)) {
            pop(*_places[place], glyph, duration);
        } else {
            fadeOut(*_places[place], duration / 2);
        }
    }
    layOut();
}

void ShortenedNumberDisplay::setLetterSpacing(int spacing) {
    _letterSpacing = spacing;
    layOut();
}

std::string ShortenedNumberDisplay::textOf(int value) const {
    const auto [number, suffix] = shorten(std::min<double>(value, maxNum()));
    // The fraction is cut off, not rounded: 12999 reads 12K.
    std::string text = std::to_string(toInt32(number));
    if (suffix == Suffix::Kilo) text += useUpperCaseForShortNum ? 'K' : 'k';
    if (suffix == Suffix::Mega) text += useUpperCaseForShortNum ? 'M' : 'm';
    // Keeps the right end: with three places, 1234 becomes 234. The inner minimum keeps the
    // unsigned subtraction from wrapping when the text is short.
    return text.substr(text.size() - std::min(text.size(), _places.size()));
}

Texture* ShortenedNumberDisplay::glyphAt(std::size_t place) const {
    return place < _text.size() ? glyphOf(*_atlas, characterAt(_text, place)) : nullptr;
}

void ShortenedNumberDisplay::pop(Image& image, Texture* glyph, double duration) {
    removeTweens(&image);
    if (!image.visible()) {
        image.setVisible(true);
        // A hidden place still holds an old glyph until halfway, so it stays transparent while it
        // grows.
        image.setAlpha(0);
    }
    tween(&image, duration / 2).to(Prop::Scale, popScale);
    // The second half starts at the peak of the growth, swaps the glyph there and shrinks back.
    // Alpha also goes to 1, which restores a place caught in the middle of a fade.
    tween(&image, duration / 2)
        .delay(duration / 2)
        .onStart({&image, [&image, glyph] { showGlyph(image, glyph); }})
        .to(Prop::Scale, 1)
        .to(Prop::Alpha, 1);
}

/// By the widths of the glyphs that the places end up with, so that a pop under way does not shift the row.
void ShortenedNumberDisplay::layOut() {
    const std::size_t count = _text.size();
    const double pivot = _places.front()->pivotX();
    const auto stepOf = [this](std::size_t place) { return glyphAt(place)->width() + _letterSpacing; };

    double total = 0;
    for (std::size_t place = 0; place < count; ++place) total += stepOf(place);
    // x starts one step right of the first place. With zeros 20 wide and a spacing of 2, TOP_RIGHT
    // starts at 12 and puts the units at -10, so the row ends at 0 without a trailing gap.
    double x = pivot + (registration == TOP_RIGHT ? _letterSpacing : registration == CENTER ? half(total) : total);
    for (std::size_t place = 0; place < count; ++place) _places[place]->setX(x -= stepOf(place));
}

}  // namespace trx
