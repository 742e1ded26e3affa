/*
 * Keeps four corners with a tint each and hands them to the renderer as one untextured quad.
 * Colours are also kept beside the tints, which alone hold the alpha.
 */
#include "platform/display/Quad.hpp"

#include "platform/display/Renderer.hpp"

#include <algorithm>

namespace trx {

Quad::Quad(double width, double height, Color color) {
    resize(width, height);
    _colors.fill(color);
    _tints.fill(Pixel::of(color));
}

void Quad::setColor(Color color) {
    _colors.fill(color);
    // Each corner keeps its own alpha through a change of colour: 51 of 255 goes back in as 0.2.
    for (Pixel& tint : _tints) tint = Pixel::of(color, tint.a / 255.0);
}

void Quad::setCornerColor(int corner, Color color, double alpha) {
    _colors.at(static_cast<std::size_t>(corner)) = color;
    _tints.at(static_cast<std::size_t>(corner)) = Pixel::of(color, alpha);
}

void Quad::resize(double width, double height) {
    _corners = Renderer::cornersOf({0, 0, width, height});
}

Rectangle Quad::boundsUnder(const Matrix& matrix) const {
    // The translation is added last, so that a size never depends on where the quad stands.
    const Matrix turn{matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
    // Starting from a corner, not from zero, keeps the origin out of the bounds of a quad that
    // lies away from it. A 10 by 20 rectangle after a quarter turn spans 20 by 10.
    Point low = turn * _corners[0];
    Point high = low;
    for (const Point corner : _corners) {
        const Point point = turn * corner;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x + matrix.tx, low.y + matrix.ty, high.x - low.x, high.y - low.y};
}

void Quad::render(Renderer& renderer) {
    renderer.drawQuad(_corners, nullptr, Renderer::wholeTexture, _tints);
}

}  // namespace trx
