#pragma once

#include "platform/core/Geometry.hpp"

#include <vector>

namespace trx {

class Vehicle;

/// A ground's outline, and how a careful driver would take it.
struct GroundLine {
    double yAt(double x) const;
    /// In radians, positive downhill.
    double slopeAt(double x) const;

    /// 1 for gas, -1 for the brake, 0 for neither: gas unless the nose rises, and in the air whatever lines the
    /// vehicle up with the slope ahead.
    int carefulPedal(const Vehicle& vehicle) const;

    /// At least two, from left to right.
    std::vector<Point> points;
};

}  // namespace trx
