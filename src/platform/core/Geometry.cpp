/*
 * Works out rectangles from their edges and transforms from the Matrix coefficients.
 * Point::rotated() goes through Matrix::rotation(), so both turn the same way.
 */
#include "platform/core/Geometry.hpp"

#include <algorithm>
#include <limits>

namespace trx {

Point Point::rotated(double radians) const {
    return Matrix::rotation(radians) * *this;
}

Rectangle Rectangle::united(const Rectangle& other) const {
    // An empty rectangle still counts: {0, 0, 0, 0} united with {5, 5, 1, 1} gives {0, 0, 6, 6}.
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rectangle Rectangle::intersected(const Rectangle& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a negative size here: spans 0 to 2 and 5 to 6 give left 5 and
    // width -3. Such a result is replaced by the all-zero rectangle.
    const Rectangle common{left, top, std::min(right(), other.right()) - left,
                           std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rectangle{} : common;
}

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    const double k = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rectangle Matrix::boundsOf(const Rectangle& rectangle) const {
    // One corner and the two transformed edge vectors are enough. A quarter turn of {0, 0, 4, 2}
    // gives across (0, 4) and down (-2, 0), hence {-2, 0, 2, 4}, apart from rounding.
    const Point origin = *this * Point{rectangle.x, rectangle.y};
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

}  // namespace trx
