#pragma once

#include "platform/core/Geometry.hpp"

namespace trx {

/// x right, y down, z away from the viewer.
struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Point3 operator+(Point3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Point3 operator-(Point3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Point3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr double dot(Point3 other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr Point3 cross(Point3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
};

/// An affine transform of space, given by where the axes and the origin go.
struct Matrix3D {
    Point3 xAxis{1, 0, 0};
    Point3 yAxis{0, 1, 0};
    Point3 zAxis{0, 0, 1};
    Point3 origin;

    /// A flat transform that leaves z alone.
    static constexpr Matrix3D of(const Matrix& m) { return {{m.a, m.b, 0}, {m.c, m.d, 0}, {0, 0, 1}, {m.tx, m.ty, 0}}; }
    static Matrix3D rotationX(double radians);
    static Matrix3D rotationY(double radians);

    constexpr Point3 operator*(Point3 point) const { return turn(point) + origin; }
    /// `first`, then this.
    constexpr Matrix3D operator*(const Matrix3D& first) const {
        return {turn(first.xAxis), turn(first.yAxis), turn(first.zAxis), *this * first.origin};
    }
    /// The point that this transform takes to `point`; NaN if it flattens space.
    Point3 solve(Point3 point) const;

private:
    constexpr Point3 turn(Point3 p) const { return xAxis * p.x + yAxis * p.y + zAxis * p.z; }
};

}  // namespace trx
