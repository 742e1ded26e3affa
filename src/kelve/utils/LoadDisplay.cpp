/*
 * Draws a bar inside a border with a caption below. Both kinds of progress go through show(),
 * which stores the ratio and rewrites the caption, and updateGraphic() then brings the bar's width
 * and all colours up to date. The children are made in construct(), so it must have run before
 * anything else here is called.
 */
#include "kelve/utils/LoadDisplay.hpp"

#include "kelve/utils/RenderUtils.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/TextField.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {
constexpr int barWidth = 200;
constexpr int barHeight = 20;
/// From the border's outer edge to the bar.
constexpr int inset = 5;
constexpr int wholeWidth = barWidth + 2 * inset;
constexpr int borderHeight = barHeight + 2 * inset;
}  // namespace

void LoadDisplay::construct() {
    Sprite::construct();
    _bar = addChild(make<Quad>(0, barHeight));
    _bar->setPosition(inset, inset);

    // The fill is transparent because the border is added after the bar and would otherwise cover
    // it.
    const ShapeStyle outline{.fillAlpha = 0, .lineThickness = 2, .lineColor = 0xFFFFFF};
    _border = addChild(make<Image>(RenderUtils::getRectTexture(wholeWidth, borderHeight, outline)));

    _caption = addChild(make<TextField>(wholeWidth, 40));
    _caption->setVAlign(VerticalAlign::Top);
    _caption->setY(borderHeight);
    updateGraphic();
}

void LoadDisplay::progress(double ratio) {
    show(ratio, "");
}

void LoadDisplay::progressEvent(std::int64_t bytesLoaded, std::int64_t bytesTotal) {
    // An unknown total, given as zero or less, shows as 0 percent instead of dividing by zero.
    const double ratio = bytesTotal > 0 ? static_cast<double>(bytesLoaded) / static_cast<double>(bytesTotal) : 0;
    // Shifting by 10 divides by 1024 and rounds down.
    show(ratio, fmt::format(" ({} of {} kB)", bytesLoaded >> 10, bytesTotal >> 10));
}

void LoadDisplay::show(double ratio, const std::string& detail) {
    _ratio = ratio;
    // The percentage is rounded up: 0.421 shows as 43%.
    _caption->setText(fmt::format("{}{}{}%{}", text, text.empty() ? "" : "\n", std::ceil(ratio * 100), detail));
    updateGraphic();
}

void LoadDisplay::updateGraphic() {
    // Taking the larger width keeps the bar from moving back when the ratio falls, though the
    // caption does show the lower value.
    _bar->resize(std::max(_bar->width(), std::ceil(_ratio * barWidth)), barHeight);
    _bar->setColor(_textColor);
    _border->setColor(_graphicColor);
    _caption->setColor(_textColor);
}

void LoadDisplay::setTextColor(Color color) {
    _textColor = color;
    updateGraphic();
}

void LoadDisplay::setGraphicColor(Color color) {
    _graphicColor = color;
    updateGraphic();
}

bool LoadDisplay::showText() const {
    return _caption->visible();
}

void LoadDisplay::setShowText(bool show) {
    _caption->setVisible(show);
}

}  // namespace trx
