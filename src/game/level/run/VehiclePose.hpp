#pragma once

namespace trx {

/// How the vehicle lies in one frame.
struct VehiclePose {
    bool frontTouches = false;
    bool rearTouches = false;
    bool broken = false;
    double rotation = 0;  ///< radians, clockwise and not wrapped
};

}  // namespace trx
