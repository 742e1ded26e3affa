/*
 * Turns a joint's demands into rows, each pairing a measured value and its allowed range with the
 * axis along which the bodies' velocities change it.
 */
#include "platform/physics/internal/JointRows.hpp"

#include "platform/physics/internal/Native.hpp"

#include <algorithm>

namespace trx::physics {

// The centres are copied here, so the rows hold for the bodies' positions at this moment.
JointRows::JointRows(const Body& body1, const Body& body2)
    : _center1(toPoint(body1.native().body.p)), _center2(toPoint(body2.native().body.p)) {}

Axis JointRows::along(Point direction, Point point1, Point point2) const {
    return {direction, -(point1 - _center1).cross(direction), (point2 - _center2).cross(direction)};
}

void JointRows::limit(const Axis& axis, double value, double min, double max) {
    if (!usable(axis.linear) || !usable(axis.angular1) || !usable(axis.angular2) || !usable(value)) return;
    if (std::isnan(min) || std::isnan(max)) return;
    const Row row{axis, value, std::min(min, max), std::max(min, max)};
    // An infinite bound is fine as long as the error stays usable. The array has room for three
    // rows.
    if (usable(row.error())) _rows[_count++] = row;
}

void JointRows::drive(const Axis& axis, double rate) {
    _driven = true;
    limit(axis, rate, rate, rate);
}

double JointRows::error() const {
    double squared = 0;
    for (const Row& row : rows()) squared += row.error() * row.error();
    return std::sqrt(squared);
}

double JointRows::visibleError() const {
    // The first row decides: if it measures an angle, all rows count.
    if (_count == 0 || _rows[0].axis.linear == Point{}) return error();
    double squared = 0;
    for (const Row& row : rows()) {
        if (row.axis.linear != Point{}) squared += row.error() * row.error();
    }
    return std::sqrt(squared);
}

}  // namespace trx::physics
