/*
 * Shows a whole number with a fixed row of images, one per place, where index 0 is the least
 * significant. A number becomes a list of glyph codes in glyphs(), and each image gets its code at
 * once in setNumber() or through tweens in numberAnimateTo(). Both then store how many places are
 * in use and have updatePositions() lay those out from right to left. The images exist only once
 * construct() has run.
 */
#include "kelve/display/NumberDisplay.hpp"

#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Tween.hpp"

#include <algorithm>

namespace trx {

namespace {
constexpr double popScale = 1.3;
}

// At least one place is kept, because the width of a place is found by dividing by _maxDigits.
NumberDisplay::NumberDisplay(int maxDigits, int number, Registration anchor, std::string suffix,
                             bool showNegativeNumber)
    : registration(anchor),
      _maxDigits(std::max(maxDigits, 1)),
      _number(number),
      _numberSuffix(std::move(suffix)),
      _showNegativeNumber(showNegativeNumber) {}

void NumberDisplay::construct() {
    Sprite::construct();
    setTouchable(false);
    // Three places give 999; from ten places on the int limit is the smaller value and wins.
    _maxInt = toInt32(std::min(std::pow(10.0, _maxDigits) - 1, 2147483647.0));

    Texture* zero = getCharTexture(0);
    for (int i = 0; i < _maxDigits; ++i) {
        const auto image = addChild(make<Image>(zero));
        // The pivot is the middle of the image, so a pop grows evenly to all sides.
        image->setPivot(half(zero->width()), half(zero->height()));
        const double restingX = registration == TOP_LEFT ? 1 : registration == TOP_RIGHT ? -1 : 0;
        image->setPosition(restingX * image->pivotX(), image->pivotY());
        _digits.push_back({image});
    }
    _maxSize = {zero->width() * _maxDigits, zero->height()};
    setNumber(_number);
}

// With 3 places and negatives on, -1234 is clamped to -99 and gives 9, 9, minus.
std::vector<int> NumberDisplay::glyphs() const {
    // One place stays for the sign.
    const int minInt = -toInt32(std::min(std::pow(10.0, _maxDigits - 1) - 1, 2147483647.0));
    // Repeats the sign over the places in use before this change: going from 57 to -5 shows two
    // minus signs.
    if (_number < 0 && (!_showNegativeNumber || minInt == 0)) return std::vector<int>(_visibleCount, minusGlyph);

    std::vector<int> result;
    int rest = std::abs(std::clamp(_number, minInt, _maxInt));
    // The body runs before the test, so 0 still gives one digit.
    do {
        result.push_back(rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (_number < 0) result.push_back(minusGlyph);
    return result;
}

void NumberDisplay::setNumber(int number) {
    _number = number;
    const std::vector<int> shown = glyphs();
    // Set only after glyphs(), which reads the previous count.
    _visibleCount = shown.size();
    for (std::size_t i = 0; i < _digits.size(); ++i) {
        auto& [image, glyph] = _digits[i];
        glyph = i < shown.size() ? shown[i] : noGlyph;
        removeTweens(image);
        image->setScale(1);
        image->setAlpha(1);
        image->setVisible(glyph != noGlyph);
        if (glyph != noGlyph) image->setTexture(getCharTexture(glyph));
    }
    updatePositions();
}

void NumberDisplay::numberAnimateTo(int number, double duration) {
    _number = number;
    const std::vector<int> shown = glyphs();
    _visibleCount = shown.size();
    for (std::size_t i = 0; i < _digits.size(); ++i) {
        const int glyph = i < shown.size() ? shown[i] : noGlyph;
        // Compares with the glyph the place is heading for, so a tween already on its way there
        // goes on undisturbed.
        if (glyph == _digits[i].glyph) continue;
        if (glyph == noGlyph) {
            hideDigit(i, duration);
        } else {
            animateDigit(i, glyph, duration);
        }
    }
    updatePositions();
}

void NumberDisplay::animateDigit(std::size_t index, int glyph, double duration) {
    Image* image = _digits[index].image;
    _digits[index].glyph = glyph;
    removeTweens(image);
    // A hidden place starts transparent; one that is still fading out goes on from its present
    // alpha.
    if (!image->visible()) image->setAlpha(0);
    image->setVisible(true);

    // The texture changes at the peak of the pop: with 0.5 seconds, 0.25 to grow and 0.25 to
    // settle.
    const auto swapAndSettle = [this, image, glyph, duration] {
        image->setTexture(getCharTexture(glyph));
        tween(image, duration / 2).to(Prop::Scale, 1).to(Prop::Alpha, 1);
    };
    tween(image, duration / 2).to(Prop::Scale, popScale).onComplete({this, swapAndSettle});
}

void NumberDisplay::hideDigit(std::size_t index, double duration) {
    Image* image = _digits[index].image;
    _digits[index].glyph = noGlyph;
    removeTweens(image);
    tween(image, duration / 2).to(Prop::Alpha, 0).onComplete({image, [image] { image->setVisible(false); }});
}

Texture* NumberDisplay::getCharTexture(int glyph) const {
    return AAssets::getTexture((glyph < 0 ? "minus" : std::to_string(glyph)) + _numberSuffix);
}

double NumberDisplay::visibleDigitsWidth() const {
    return static_cast<double>(_visibleCount) * _maxSize.x / _maxDigits;
}

// With TOP_LEFT and two places of 20 in use, x starts at 40, so the units go to 20 and the tens to
// 0. CENTER starts at 20, TOP_RIGHT at 0.
void NumberDisplay::updatePositions() {
    const double width = visibleDigitsWidth();
    double x = registration == TOP_RIGHT ? 0 : registration == CENTER ? half(width) : width;
    for (std::size_t i = 0; i < _visibleCount; ++i) {
        x -= _maxSize.x / _maxDigits;
        _digits[i].image->setX(x + _digits[i].image->pivotX());
    }
}

void NumberDisplay::setNumberSuffix(std::string suffix) {
    _numberSuffix = std::move(suffix);
    // Setting the number again reloads every texture in use; numberAnimateTo() would skip them, as
    // the glyphs are unchanged.
    setNumber(_number);
}

void NumberDisplay::setShowNegativeNumber(bool show) {
    _showNegativeNumber = show;
    setNumber(_number);
}

}  // namespace trx
