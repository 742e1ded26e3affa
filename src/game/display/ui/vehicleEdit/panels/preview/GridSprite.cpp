/*
 * Paints a sheet of blueprint paper once, on construction, as plain quads stacked in the order
 * they are added: the background, the lines, then the two axes on top. Both sets of lines are
 * counted from the centre, so each axis falls on a thick line.
 */
#include "game/display/ui/vehicleEdit/panels/preview/GridSprite.hpp"

#include "platform/display/Quad.hpp"

namespace trx {

namespace {
constexpr Color paperColor = 0x17468C;
constexpr Color lineColor = 0x3A6DB5;
constexpr Color axisColor = 0xFF0000;
constexpr int spacing = 10;
constexpr int thickSpacing = 100;
}  // namespace

void GridSprite::construct() {
    Sprite::construct();
    addChild(make<Quad>(_width, _height, paperColor));
    addLines(Along::Y);
    addLines(Along::X);
    addLine(Along::Y, _width / 2, 1, axisColor);
    addLine(Along::X, _height / 2, 1, axisColor);
}

void GridSprite::addLines(Along direction) {
    const int extent = direction == Along::Y ? _width : _height;
    const int centre = extent / 2;
    // Starting at the remainder makes one line meet the centre: an extent of 250 has its centre at
    // 125, so the lines run 5, 15, 25 and so on, with thick ones at 25, 125 and 225.
    for (int position = centre % spacing; position < extent; position += spacing) {
        addLine(direction, position, (position - centre) % thickSpacing == 0 ? 3 : 1, lineColor);
    }
}

void GridSprite::addLine(Along direction, int position, int thickness, Color color) {
    const int start = position - thickness / 2;
    if (direction == Along::Y) {
        addChild(make<Quad>(thickness, _height, color))->setX(start);
    } else {
        addChild(make<Quad>(_width, thickness, color))->setY(start);
    }
}

}  // namespace trx
