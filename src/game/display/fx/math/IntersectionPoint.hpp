#pragma once

#include "platform/core/Geometry.hpp"

namespace trx {

/// Where the lines through two segments cross.
struct IntersectionPoint {
    bool _collide = false;             ///< on both segments
    bool _collisionPredicted = false;  ///< on at least one
    double _t1 = NAN;                  ///< along the first segment: 0 at its start, 1 at its end
    double _t2 = NAN;                  ///< the same along the second
    Point _intersection;
};

}  // namespace trx
