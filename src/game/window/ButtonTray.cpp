/*
 * Lays out a centred row of buttons on an inset field and derives the panel size from that field.
 */
#include "game/window/ButtonTray.hpp"

#include "game/display/Placement.hpp"
#include "game/window/run/WindowDressing.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

namespace {
constexpr double buttonScale = 1.2;
constexpr double buttonPitch = 108;
constexpr double margin = 38;
constexpr Point smallestTray{200, 132};
}  // namespace

Point addButtonTray(Sprite& content, std::initializer_list<DisplayObject*> buttons) {
    const double span = buttonPitch * (static_cast<double>(buttons.size()) - 1);
    // Two buttons span 108, so the field is 278 wide; one button falls back to the minimum of 200.
    const Rectangle tray{margin, margin, std::max(smallestTray.x, span + smallestTray.y + margin), smallestTray.y};
    addInset(content, tray);

    // For two buttons the centres are at x 123 and 231.
    Point center = tray.center() - Point{span / 2, 0};
    for (DisplayObject* button : buttons) {
        content.addChild(button)->setScale(buttonScale);
        place(*button, anchor::center, center);
        center.x += buttonPitch;
    }
    return {tray.right() + margin, tray.bottom() + margin};
}

}  // namespace trx
