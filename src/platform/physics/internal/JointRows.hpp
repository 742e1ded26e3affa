#pragma once

#include "platform/core/Geometry.hpp"

#include <array>
#include <span>

namespace trx::physics {

class Body;

/// How fast something that a joint measures changes with its two bodies' velocities: a row of its Jacobian.
struct Axis {
    Point linear;  ///< per velocity of the second body; the first body's counts negatively
    double angular1 = 0;
    double angular2 = 0;
};

/// What a joint demands at one moment: up to three rows, of which only the last may be a range.
class JointRows {
public:
    static constexpr int capacity = 3;

    struct Row {
        Axis axis;
        double value = 0;
        double min = 0;
        double max = 0;

        /// By how much the value lies beyond its range.
        double error() const { return value < min ? value - min : value > max ? value - max : 0; }
    };

    JointRows(const Body& body1, const Body& body2);

    /// The distance along a unit vector from a world point on the first body to one on the second.
    Axis along(Point direction, Point point1, Point point2) const;
    /// `ratio` times the second body's rotation, less the first's.
    static Axis around(double ratio = 1) { return {{}, -1, ratio}; }

    /// Demands that `value` be zero, or within a range. A row with an unusable number is left out.
    void tie(const Axis& axis, double value) { limit(axis, value, 0, 0); }
    void limit(const Axis& axis, double value, double min, double max);
    /// Demands a rate of change in place of a value. It must be the only row.
    void drive(const Axis& axis, double rate);

    std::span<const Row> rows() const { return std::span(_rows).first(_count); }
    /// Whether the row's value is a rate to keep.
    bool driven() const { return _driven; }
    /// The length of all rows' errors together.
    double error() const;
    /// The same over the rows that measure a distance, if there are any.
    double visibleError() const;

private:
    Point _center1;
    Point _center2;
    std::array<Row, capacity> _rows;
    std::size_t _count = 0;
    bool _driven = false;
};

}  // namespace trx::physics
