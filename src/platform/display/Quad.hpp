#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObject.hpp"

#include <array>

namespace trx {

/// A coloured rectangle, or any four corners. Corners are numbered top left, top right, bottom left, bottom right.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF);

    /// The first corner's. On an image, the colour is a tint.
    Color color() const { return _colors[0]; }
    void setColor(Color color);
    void setCornerColor(int corner, Color color, double alpha = 1);

    Point corner(int corner) const { return _corners.at(static_cast<std::size_t>(corner)); }
    void setCorners(const std::array<Point, 4>& corners) { _corners = corners; }
    /// Makes it the rectangle from (0, 0) to that size, leaving the scale alone.
    void resize(double width, double height);

    Rectangle boundsUnder(const Matrix& matrix) const override;
    void render(Renderer& renderer) override;

protected:
    std::array<Point, 4> _corners;
    std::array<Pixel, 4> _tints;

private:
    std::array<Color, 4> _colors{};
};

}  // namespace trx
