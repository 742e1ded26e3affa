#pragma once

#include "platform/core/Geometry.hpp"

#include <span>
#include <vector>

namespace trx::physics {

enum class PolygonValidity {
    Valid,  ///< convex, either way round
    Concave,
    SelfIntersecting,
    Degenerate,  ///< fewer than three corners, no area, or a coordinate that is not finite
};

PolygonValidity testPolygon(std::span<const Point> vertices);

/// Convex polygons that together cover a valid or concave one exactly; empty for any other.
std::vector<std::vector<Point>> decomposePolygon(std::span<const Point> vertices);

}  // namespace trx::physics
