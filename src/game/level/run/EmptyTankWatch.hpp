#pragma once

#include <limits>

namespace trx {

/// Decides when a vehicle that has run dry is not going to roll to the next fuel can. What it has seen carries over
/// from one wait to the next.
class EmptyTankWatch {
public:
    /// Feed it every frame of the wait; both are in world units.
    bool isHopeless(double vehicleX, double distanceToCan);

private:
    double _lastX = std::numeric_limits<double>::quiet_NaN();  // so that the first frame counts as movement
    double _lastDistanceToCan = 0;
    int _framesStanding = 0;
    int _framesRollingBack = 0;
};

}  // namespace trx
