/*
 * Turns markup text into a texture and shows it through one child image. _setText() leads to
 * redraw(), which builds a key from the text and its settings, looks that key up in the manager's
 * cache, and lays out and paints only when nothing is there. Position and centring take another
 * path, through placeVertically(), and apply at once. The format and the pixel sizes are in render
 * pixels; dividing by _renderScale gives points. The field counts as a user of each key it holds,
 * and has to release a key before its texture can go.
 */
#include "game/display/advancedFont/textfield/MTextField.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/RegExpHelper.hpp"
#include "game/display/advancedFont/TextScaling.hpp"
#include "game/display/advancedFont/textfield/MTextFieldManager.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/TextLayout.hpp"
#include "platform/text/TextPicture.hpp"
#include "platform/text/TexturePages.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {
namespace {

/// Between the text and each side of its box, in render pixels.
constexpr int margin = 5;
/// What a line may take of the margins before it wraps.
constexpr int leastMargin = 2;
/// In ems. Outlines fill the gaps between words, which would run together without it.
constexpr double outlinedWordSpacing = 0.07;
// Counts the picture on show, so up to seven earlier ones stay held.
constexpr std::size_t rememberedTexts = 8;

/// The picture in a bitmap of just the box's size, with a white line along the edges.
TextPicture framed(const TextPicture& picture, int width, int height) {
    // Without the minimum, a box of no width would make the second loop write at column -1.
    Bitmap bitmap(std::max(width, 1), std::max(height, 1));
    bitmap.draw(picture.bitmap, picture.left, picture.top);
    const Pixel white = Pixel::of(0xFFFFFF);
    for (int x = 0; x < bitmap.width(); ++x) bitmap.at(x, 0) = bitmap.at(x, bitmap.height() - 1) = white;
    for (int y = 0; y < bitmap.height(); ++y) bitmap.at(0, y) = bitmap.at(bitmap.width() - 1, y) = white;
    return {std::move(bitmap)};
}

/// Where a layout that was wrapped with the least margins begins, so that aligned text keeps the full margin.
double wrappedLeft(TextAlign align) {
    if (align == TextAlign::Left) return margin;
    // In a box 200 wide, lines are laid out 196 wide. Right-aligned ones start at 4 - 5 = -1 and
    // so end at 195, the full margin from the edge.
    return align == TextAlign::Right ? 2 * leastMargin - margin : leastMargin;
}

}  // namespace

// _renderScale has to stay declared ahead of _format, whose size is worked out from it: 13 points
// at a scale of 1.5 give 19.5, cut to 19.
MTextField::MTextField(std::string fontName, double size, Color color, MTextFieldManager* manager,
                       std::string keyPrefix, TextFilters filters)
    : _colorValue(color),
      _manager(manager),
      _keyPrefix(std::move(keyPrefix)),
      _renderScale(GFont::settings().TEXT_SCALE),
      _format{.font = std::move(fontName), .size = std::trunc(size * _renderScale), .color = color, .bold = true},
      _filters(std::move(filters)) {}

void MTextField::_setText(std::optional<std::string_view> text) {
    if (!text) return;
    if (!_manager) throw StateError("don't directly use MTextField! use MTextFieldManager.createNewTextField");
    // An empty _text thus means that no text was set yet, which the setters that redraw at once
    // rely on.
    _text = text->empty() ? " " : *text;
    redraw();
}

void MTextField::_setColorRedraw(Color color) {
    _colorValue = color;
    if (!_text.empty()) _setText(_text);
}

void MTextField::_setFontSize(double renderPixels) {
    _format.size = renderPixels;
    if (!_text.empty()) _setText(_text);
}

int MTextField::_width() const {
    return toInt32(_pixelWidth / _renderScale);
}

void MTextField::_setWidth(double width) {
    _pixelWidth = std::max(toInt32(width * _renderScale), 0);
    _widthIsSet = true;
}

int MTextField::_height() const {
    return toInt32(_pixelHeight / _renderScale);
}

void MTextField::_setHeight(double height) {
    m_height = toInt32(height * _renderScale);
    _heightIsSet = true;
    placeVertically();
}

void MTextField::_alignVC() {
    _centersVertically = true;
    placeVertically();
}

void MTextField::_alignVT() {
    _centersVertically = false;
    placeVertically();
}

void MTextField::setX(double x) {
    Sprite::setX(toInt32(x));
}

void MTextField::setY(double y) {
    _logicalY = toInt32(y);
    placeVertically();
}

// Moves the box and the picture's pivot by the same half size, so that bounds and hits still match
// what is drawn. Does nothing while there is no picture.
void MTextField::_setRegPointToCenter() {
    if (!_image) return;
    // The picture's pivot, not the field's: the field's bounds move with it.
    _boxCorner = -_shownSize / 2;
    _image->setPivot(-_boxCorner.x, -_boxCorner.y);
}

// Without a spread the distance comes from the present font size, 5 for 40 render pixels; a later
// change of size leaves it as it is.
void MTextField::_addDropShadow(double spread) {
    _addFilter({.distance = spread != 0 ? spread : _format.size / 10 + 1});
}

const Bitmap* MTextField::_bitmapData() const {
    const RenderedText* rendered = _manager ? _manager->getTextureById(_key) : nullptr;
    return rendered && !rendered->bitmap.empty() ? &rendered->bitmap : nullptr;
}

void MTextField::_disposeTexture() {
    if (_manager && std::erase(_heldKeys, _key) > 0) _manager->removeUsingTexture(*this, _key);
    // With the key empty, the next redraw() sees a change, so even the same text is shown again.
    _key.clear();
    _shownSize = _boxCorner = {};
    _image.disposeAndReset();
}

Rectangle MTextField::boundsUnder(const Matrix& matrix) const {
    return matrix.boundsOf(box());
}

DisplayObject* MTextField::hitTest(Point local) {
    return box().contains(local) ? this : nullptr;
}

void MTextField::onDispose() {
    // Needs _manager, so it comes before that is cleared.
    releaseKeys(0);
    _key.clear();
    _image = nullptr;
    _manager = nullptr;
    Sprite::onDispose();
}

void MTextField::redraw() {
    _format.color = _colorValue;
    std::string key = cacheKey();
    const RenderedText* rendered = _manager->getTextureById(key);
    if (!rendered) rendered = &_manager->addTexture(key, renderText());

    _pixelWidth = rendered->boxWidth;
    _pixelHeight = rendered->boxHeight;
    if (!_heightIsSet) m_height = _pixelHeight;
    if (key != _key) {
        // A key already held only moves to the newest end. Releasing comes last and keeps at least
        // one key, so the entry that rendered points into survives.
        if (std::erase(_heldKeys, key) == 0) _manager->addUsingTexture(*this, key);
        _heldKeys.push_back(key);
        _key = std::move(key);
        show(*rendered);
        releaseKeys(_disposeWhenSetText ? 1 : rememberedTexts);
    }
    _signalRedrawFont.dispatch();
}

TextFormat MTextField::effectiveFormat() const {
    TextFormat format = _format;
    if (!_filters.empty()) format.wordSpacing = outlinedWordSpacing * format.size;
    if (_allwaysUseSystemFonts || GFont::settings().SYSTEM_FONT_REQUIRED) format.font.clear();
    return format;
}

/// Holds everything that shapes the picture, so that a cached one can be shown without laying the text out.
std::string MTextField::cacheKey() const {
    // The width counts only when it is set; otherwise _pixelWidth is left over from the last text
    // and would give equal pictures different keys. A new setting that alters the picture has to
    // be added here too.
    std::string key =
        fmt::format("{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{:d}", _keyPrefix, effectiveFormat().font, _renderScale,
                    _format.size, _format.color, static_cast<int>(_format.align), _widthIsSet ? _pixelWidth : 0,
                    _format.leading, _format.letterSpacing, _leftOffset, _topOffset, _debug);
    for (const TextFilter& filter : _filters) {
        key += fmt::format("_{},{},{},{},{},{},{},{}", filter.color, filter.alpha, filter.blurX, filter.blurY,
                           filter.strength, filter.quality, filter.distance, filter.angle);
    }
    return (key += ':') += _text;
}

RenderedText MTextField::renderText() const {
    // A set width of 0 does not wrap; redraw() then stores the text's own width, at which later
    // texts wrap.
    const bool wraps = _widthIsSet && _pixelWidth > 0;
    const TextLayout layout(StyledText::fromMarkup(RegExpHelper::_resizeFontSizeInHtml(_text), effectiveFormat()),
                            wraps ? _pixelWidth - 2 * leastMargin : TextLayout::noWrap);
    RenderedText rendered{.boxWidth = wraps ? _pixelWidth : toInt32(layout.width() + 2 * margin),
                          .boxHeight = toInt32(layout.height() + 2 * margin)};

    const double pixelsPerPoint = textPixelsPerPoint();
    // The layout is in render pixels, the bitmap is not: with 3 pixels per point and a render
    // scale of 2, painting enlarges by 1.5.
    const double zoom = pixelsPerPoint / _renderScale;
    const Point corner{_leftOffset + (wraps ? wrappedLeft(_format.align) : margin), 1.0 * _topOffset + margin};
    TextPicture picture =
        TextPicture::paint(layout, filtersInRenderPixels(_filters, _format.size, _renderScale), zoom, corner);
    if (_debug) {
        picture = framed(picture, toInt32((rendered.boxWidth + _leftOffset) * zoom),
                         toInt32((rendered.boxHeight + _topOffset) * zoom));
    }
    if (picture.bitmap.empty()) picture.bitmap = Bitmap(1, 1);

    rendered.texture = TexturePages::getInstance().add(picture.bitmap, pixelsPerPoint);
    rendered.position = {picture.left / pixelsPerPoint, picture.top / pixelsPerPoint};
    if (!_disposeBitmapDataWhenLoadedOnGpu) rendered.bitmap = std::move(picture.bitmap);
    return rendered;
}

void MTextField::show(const RenderedText& rendered) {
    if (!_image) _image = addChild(make<Image>(rendered.texture));
    _image->setTexture(rendered.texture);
    _image->readjustSize();
    _image->setPosition(rendered.position);
    // Only in this mode does a new picture undo _setRegPointToCenter(); otherwise the corner and
    // pivot of the earlier centring stay.
    if (_disposeWhenSetText) {
        _boxCorner = {};
        _image->setPivot(0, 0);
    }
    _shownSize = Point{1.0 * _pixelWidth + _leftOffset, 1.0 * _pixelHeight + _topOffset} / _renderScale;
    setScale(1);
    placeVertically();
}

void MTextField::releaseKeys(std::size_t keptCount) {
    while (_heldKeys.size() > keptCount) {
        if (_manager) _manager->removeUsingTexture(*this, _heldKeys.front());
        _heldKeys.erase(_heldKeys.begin());
    }
}

void MTextField::placeVertically() {
    // With a height of 100, a text of 60 and a render scale of 2, the shift is 40 / 2 * 0.5 = 10
    // points. A text higher than the set height gets a negative shift and rises above the
    // position.
    const int shift = _centersVertically ? toInt32((m_height - _pixelHeight) / _renderScale * 0.5) : 0;
    Sprite::setY(_logicalY + shift);
}

Rectangle MTextField::box() const {
    return {_boxCorner.x, _boxCorner.y, _shownSize.x, _shownSize.y};
}

}  // namespace trx
