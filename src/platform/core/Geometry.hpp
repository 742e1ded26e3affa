#pragma once

#include <cmath>
#include <cstdint>

namespace trx {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// A position or a vector; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    constexpr double dot(Point other) const { return x * other.x + y * other.y; }
    constexpr double cross(Point other) const { return x * other.y - y * other.x; }
    double length() const { return std::sqrt(dot(*this)); }
    /// Turned clockwise on the screen.
    Point rotated(double radians) const;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    constexpr Rectangle inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    constexpr bool operator==(const Rectangle&) const = default;

    /// The smallest rectangle around both.
    Rectangle united(const Rectangle& other) const;
    /// What both cover; empty if that is nothing.
    Rectangle intersected(const Rectangle& other) const;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    constexpr Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// `first`, then this.
    constexpr Matrix operator*(const Matrix& first) const {
        const Point origin = *this * Point{first.tx, first.ty};
        return {a * first.a + c * first.b,
                b * first.a + d * first.b,
                a * first.c + c * first.d,
                b * first.c + d * first.d,
                origin.x,
                origin.y};
    }
    constexpr bool operator==(const Matrix&) const = default;

    /// A transform that flattens the plane has no inverse; its result maps every point to NaN, which hits nothing.
    Matrix inverted() const;
    /// The upright rectangle around a transformed one.
    Rectangle boundsOf(const Rectangle& rectangle) const;
};

}  // namespace trx
