#pragma once

#include "platform/display/Bitmap.hpp"

namespace trx {

/// A closed outline that can be filled and stroked into a bitmap, anti-aliased.
class VectorShape {
public:
    static VectorShape rectangle(const Rectangle& rectangle);
    static VectorShape circle(Point center, double radius);
    static VectorShape polygon(std::span<const Point> vertices);

    VectorShape transformed(const Matrix& matrix) const;

    /// Both blend over what is there. The shape's units are the bitmap's pixels; what lies outside is cut off.
    void fill(Bitmap& bitmap, Pixel paint) const;
    /// The line is centred on the outline, and has round joins.
    void stroke(Bitmap& bitmap, double thickness, Pixel paint) const;

private:
    class Rasterizer;

    std::vector<Point> _points;
    /// Whether each point is followed by the two control points of a cubic curve.
    bool _curved = false;
};

}  // namespace trx
