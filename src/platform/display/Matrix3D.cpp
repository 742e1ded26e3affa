/*
 * Builds rotations about two of the axes, and takes a point back through a transform without
 * forming the inverse matrix.
 */
#include "platform/display/Matrix3D.hpp"

#include <limits>

namespace trx {

Matrix3D Matrix3D::rotationX(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {{1, 0, 0}, {0, cos, sin}, {0, -sin, cos}, {}};
}

Matrix3D Matrix3D::rotationY(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {{cos, 0, -sin}, {0, 1, 0}, {sin, 0, cos}, {}};
}

Point3 Matrix3D::solve(Point3 point) const {
    const Point3 offset = point - origin;
    const double determinant = xAxis.dot(yAxis.cross(zAxis));
    // Cramer's rule: each coordinate puts the offset in place of one axis and divides by the full
    // determinant. Axes in one plane make that 0, and the result is then NaN.
    return Point3{offset.dot(yAxis.cross(zAxis)), offset.dot(zAxis.cross(xAxis)), offset.dot(xAxis.cross(yAxis))} *
           (determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant);
}

}  // namespace trx
