/*
 * Positions and shrinks objects by their measured size. With bounds at x 10, 40 wide, a centre
 * anchor (30) and position 100, x moves by 70; an object 200 wide with room for 150 has both
 * scales multiplied by 0.75.
 */
#include "game/display/Placement.hpp"

#include "platform/display/DisplayObject.hpp"

namespace trx {

void place(DisplayObject& object, Point anchor, Point position) {
    const Rectangle bounds = object.bounds();
    const Point shift = position - Point{bounds.x + bounds.width * anchor.x, bounds.y + bounds.height * anchor.y};
    object.setPosition(std::round(object.x() + shift.x), std::round(object.y() + shift.y));
}

void shrinkToWidth(DisplayObject& object, double maxWidth) {
    const double width = object.width();
    if (width > maxWidth) object.setScale(object.scaleX() * maxWidth / width, object.scaleY() * maxWidth / width);
}

}  // namespace trx
