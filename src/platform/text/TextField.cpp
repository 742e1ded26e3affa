/*
 * Lays its text out when first asked and draws it as a single image among its children. The
 * setters go through alter(), which marks the layout stale and zeroes _drawnAtScale; layout() then
 * rebuilds when next needed, and render() redraws when the stage's scale differs from the one last
 * drawn. layout() must read _box and not box(), since box() asks layout() for the sides that
 * follow the text.
 */
#include "platform/text/TextField.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextLayout.hpp"
#include "platform/text/TextPicture.hpp"
#include "platform/text/TexturePages.hpp"

#include <algorithm>

namespace trx {
namespace {

constexpr double smallestFontSize = 4;
constexpr double shrinkStep = 0.95;

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize, Color color,
                     bool bold)
    : _box{width, height},
      _text(std::move(text)),
      _format{.font = std::move(fontName), .size = fontSize, .color = color, .bold = bold, .align = TextAlign::Center} {
}

TextField::~TextField() = default;

Rectangle TextField::textBounds() const {
    const Point size{layout().width(), layout().height()};
    // Negative where the text is larger than the box; centred text then sticks out equally on both
    // sides.
    const Point room = Point{box().width, box().height} - size;
    const double across = hAlign() == TextAlign::Center ? 0.5 : hAlign() == TextAlign::Right ? 1 : 0;
    const double down = _vAlign == VerticalAlign::Center ? 0.5 : _vAlign == VerticalAlign::Bottom ? 1 : 0;
    return {room.x * across, room.y * down, size.x, size.y};
}

Rectangle TextField::boundsUnder(const Matrix& matrix) const {
    return matrix.boundsOf(box());
}

DisplayObject* TextField::hitTest(Point local) {
    return box().contains(local) ? this : nullptr;
}

void TextField::render(Renderer& renderer) {
    if (const double scale = Stage::getInstance().pixelsPerPoint(); scale != _drawnAtScale) redraw(scale);
    Sprite::render(renderer);
}

const TextLayout& TextField::layout() const {
    if (!_layoutIsStale) return *_layout;
    StyledText text = _isMarkup ? StyledText::fromMarkup(_text, _format) : StyledText::fromPlain(_text, _format);
    const double wrapWidth = _autoSize == AutoSize::Both ? TextLayout::noWrap : _box.x;
    _layout = std::make_unique<TextLayout>(text, wrapWidth);

    const auto overflows = [&] {
        return _layout->height() > _box.y || _layout->width() > _box.x || _layout->breaksWord();
    };
    // The given format's size decides when to stop. It is checked before each step, so the last
    // one may end just below the smallest size.
    while (_autoScale && _autoSize == AutoSize::None && overflows() && text.formats.front().size > smallestFontSize) {
        // All formats shrink by the same factor, so sizes set by markup keep their proportions.
        for (TextFormat& format : text.formats) format.size *= shrinkStep;
        *_layout = TextLayout(text, wrapWidth);
    }
    _layoutIsStale = false;
    return *_layout;
}

Rectangle TextField::box() const {
    return {0, 0, _autoSize == AutoSize::Both ? layout().width() : _box.x,
            _autoSize == AutoSize::None ? _box.y : layout().height()};
}

void TextField::redraw(double scale) {
    // Noted before the early return, so that an empty picture is not painted again on every frame.
    _drawnAtScale = scale;
    _image.disposeAndReset();
    // Only the vertical offset is passed, because the layout has already aligned its lines across
    // the wrap width.
    const TextPicture picture = TextPicture::paint(layout(), _filters, scale, {0, textBounds().y});
    if (picture.bitmap.empty()) return;
    // Index 0 puts the text behind any other children. The bitmap is in pixels, hence the division
    // by the scale for its position.
    _image = addChildAt(make<Image>(TexturePages::getInstance().add(picture.bitmap, scale)), 0);
    _image->setPosition(picture.left / scale, picture.top / scale);
}

}  // namespace trx
