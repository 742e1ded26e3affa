/*
 * Measures a group's children and, for a row or a column, places them too. layOut() returns the
 * size that the contents ask for, while the children are aligned in the room that sizeOr() gives.
 * The setters store a value and invalidate, so nothing moves before the next layout.
 */
#include "platform/ui/LayoutGroup.hpp"

#include <algorithm>

namespace trx::ui {

namespace {
/// Whole points, so that text stays crisp.
double offsetFor(Alignment alignment, double spare) {
    // A spare of 5 gives 2. Too little room makes the spare negative, and centred children then
    // hang over at both ends.
    if (alignment == Alignment::Center) return std::floor(spare / 2);
    return alignment == Alignment::End ? spare : 0;
}

Point largest(Point a, Point b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
}  // namespace

void LayoutGroup::setLayout(const Layout& layout) {
    _layout = layout;
    invalidate();
}

void LayoutGroup::setMinimumSize(Point size) {
    if (std::exchange(_minimumSize, size) != size) invalidate();
}

void LayoutGroup::setFillingChild(Control* child) {
    _fillingChild = child;
    invalidate();
}

Point LayoutGroup::layOut() {
    return _layout.direction == Direction::None ? extentOfChildren() : lineUp();
}

Point LayoutGroup::extentOfChildren() const {
    Point extent;
    for (const auto& child : children()) {
        const Rectangle bounds = child->bounds();
        extent = largest(extent, {bounds.right(), bounds.bottom()});
    }
    // Left and top padding are not added, because the children's given positions stand as they
    // are.
    return largest(_minimumSize, extent + Point{_layout.padding.right, _layout.padding.bottom});
}

Point LayoutGroup::lineUp() {
    // Works on a row; a column is the same with x and y exchanged.
    const bool isRow = _layout.direction == Direction::Horizontal;
    // The exchange is its own inverse, so the same function turns sizes in and positions back out.
    const auto turned = [isRow](Point point) { return isRow ? point : Point{point.y, point.x}; };
    const auto sizeOf = [&](const DisplayObject& child) { return turned({child.width(), child.height()}); };
    const Alignment along = isRow ? _layout.horizontalAlign : _layout.verticalAlign;
    const Alignment across = isRow ? _layout.verticalAlign : _layout.horizontalAlign;
    const Point before = turned({_layout.padding.left, _layout.padding.top});
    const Point padding = before + turned({_layout.padding.right, _layout.padding.bottom});

    // Three children with a gap of 10 need 20; the max keeps an empty group from counting -1 gaps.
    Point content{_layout.gap * std::max(numChildren() - 1, 0), 0};
    for (const auto& child : children()) {
        const Point size = sizeOf(*child);
        // The filling child adds no length, or the length it got last time would count as needed;
        // its breadth still counts.
        content = {content.x + (child.get() == _fillingChild.get() ? 0 : size.x), std::max(content.y, size.y)};
    }
    const Point natural = largest(_minimumSize, turned(content + padding));
    const Point room = turned(sizeOr(natural)) - padding;

    // A child that has since moved to another parent is left alone.
    if (_fillingChild && _fillingChild->parent() == this) {
        const double length = std::max(0.0, room.x - content.x);
        isRow ? _fillingChild->setWidth(length) : _fillingChild->setHeight(length);
        content.x = room.x;
    }

    // With 300 wide, 10 of padding at each end and 200 of content, the room is 280 and a centred
    // row starts at 10 + 40 = 50.
    double next = before.x + offsetFor(along, room.x - content.x);
    for (const auto& child : children()) {
        if (across == Alignment::Stretch && dynamic_cast<Control*>(child.get())) {
            isRow ? child->setHeight(room.y) : child->setWidth(room.y);
        }
        // Measured anew, since filling or stretching may have changed it.
        const Point size = sizeOf(*child);
        child->setPosition(turned({next, before.y + offsetFor(across, room.y - size.y)}));
        next += size.x + _layout.gap;
    }
    return natural;
}

}  // namespace trx::ui
