/*
 * Builds a window as a grid of displays above a row with a close button and a title, and fits an
 * optional background around them. initialize() creates the row and then calls resetGraphics(),
 * which measures the grid first, since the row, the title's width and the background all follow
 * from the grid's area. A display or background added later is not laid out until resetGraphics()
 * runs again.
 */
#include "kelve/window/GridWindow.hpp"

#include "kelve/display/button/Button.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "kelve/utils/RenderUtils.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>

namespace trx {

namespace {
constexpr int buttonSize = 25;
constexpr double buttonPadding = 2;
constexpr Color buttonColor = 0xFFFF00;
constexpr double loneTitleHeight = 30;
}  // namespace

Ref<Button> GridWindow::plainButton(std::string text, std::string id) {
    const auto button = make<Button>(RenderUtils::getTexture(buttonSize, buttonSize, buttonColor), nullptr, nullptr,
                                     nullptr, std::move(text), std::move(id));
    button->setTextBounds(Rectangle{0, 0, buttonSize, buttonSize}.inflated(-buttonPadding, -buttonPadding));
    return button;
}

Ref<Button> GridWindow::createButton() {
    return plainButton("Back", GameEvent::CLOSE_WINDOW);
}

void GridWindow::initialize() {
    windowNameTF = graphics->addChild(make<TextField>(100, 25, _title, "Verdana", 15, 0x000000, true));
    windowNameTF->setAutoScale(true);
    closeBtn = createButton();
    if (closeBtn) graphics->addChild(closeBtn);
    resetGraphics();
    ExternalWindow::initialize();
}

void GridWindow::onDispose() {
    // First, so that a display can take a borrowed roll-over out of the window.
    for (DisplayObject* display : _displayObjects) display->dispose();
    ExternalWindow::onDispose();
}

void GridWindow::addDisplay(Ref<DisplayObject> display) {
    _displayObjects.push_back(graphics->addChild(display));
}

void GridWindow::setBackground(Ref<NineSliceImage> background) {
    // The background already in place has to stop here, or the next line would dispose the very
    // object that is then added. Null just removes the old one.
    if (background == _background) return;
    _background.disposeAndReset();
    if (background) _background = graphics->addChildAt(background, 0);
}

// The first pass measures. A grid of 100 by 60 under the default minimum of 150 by 100 gives an
// area of 150 by 100, and the second pass moves the displays 25 right and 20 down.
Point GridWindow::layOutGrid() {
    const Point grid = GridAlign::left2Right(_displayObjects, gridWidth, offsetX, offsetY, spacingX, spacingY);
    const Point area{std::max<double>(grid.x, minWidth), std::max<double>(grid.y, minHeight)};
    if (alignToCenter) {
        GridAlign::left2Right(_displayObjects, gridWidth, offsetX + half(area.x - grid.x),
                              offsetY + half(area.y - grid.y), spacingX, spacingY);
    }
    return area;
}

void GridWindow::resetGraphics() {
    if (!windowNameTF) return;  // not on the stage yet
    const Point area = layOutGrid();
    const double rowY = offsetY + area.y + spacingY;
    const double rowHeight = closeBtn ? closeBtn->height() : loneTitleHeight;
    const double indent = closeBtn ? closeBtn->width() + spacingX : 0;

    if (closeBtn) closeBtn->setPosition(offsetX, rowY);
    windowNameTF->setPosition(offsetX + indent, rowY);
    windowNameTF->setSize(area.x - indent, rowHeight);
    // With the default margins, an area of 150 by 100 and a button of 25 by 25, the row starts at
    // 115, the title is 120 wide and the background 170 by 150.
    if (_background) _background->setSize(area.x + 2 * offsetX, rowY + rowHeight + offsetY);
    centerGraphics();
}

}  // namespace trx
