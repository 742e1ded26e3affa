/*
 * Lays out a bar of two item groups with one centred item between them. The side groups keep their
 * widths; the centre item gets what is left, and moves off centre before it is narrowed.
 */
#include "platform/ui/Header.hpp"

#include "platform/ui/Label.hpp"
#include "platform/ui/Theme.hpp"

#include <algorithm>

namespace trx::ui {

namespace {
constexpr double gap = 4;
}

void Header::construct() {
    Control::construct();
    _left = addChild(make<LayoutGroup>(Layout::row(Alignment::Start, gap).padded({.right = gap, .left = gap})));
    _right = addChild(make<LayoutGroup>(_left->layout()));
}

void Header::setCenterItem(Ref<Control> item) {
    _center.disposeAndReset();
    _center = addChild(std::move(item));
}

void Header::setTitle(std::string title) {
    const auto label = make<Label>(std::move(title));
    label->setFontSize(Theme::current().titleFontSize);
    setCenterItem(label);
}

Point Header::layOut() {
    // The width set by the last layout would otherwise be taken for the item's natural one.
    if (_center) _center->clearWidth();
    const double sides = _left->width() + _right->width();
    const Point natural{sides + (_center ? _center->width() : 0), Theme::current().headerHeight};
    const Point box = sizeOr(natural);
    _left->setHeight(box.y);
    _right->setHeight(box.y);
    _right->setX(box.x - _right->width());
    if (_center) {
        _center->setWidth(std::min(_center->width(), std::max(0.0, box.x - sides)));
        const Point spare = box - _center->size();
        // In a box of 300 with sides of 40 and 100 and an item of 120, the middle would be 90, but
        // x becomes 80, so that the item ends at 200, where the right group starts.
        const double x = std::min(std::floor(spare.x / 2), spare.x - _right->width());
        _center->setPosition(std::max(x, _left->width()), std::floor(spare.y / 2));
    }
    return natural;
}

void Header::drawBackground(Renderer& renderer) {
    Theme::current().header.draw(renderer, frame());
}

}  // namespace trx::ui
