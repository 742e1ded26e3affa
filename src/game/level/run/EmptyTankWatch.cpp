/*
 * Gives up on a dry vehicle once it has stood still, or rolled away from the can, for 46 frames in
 * a row, or at once when the can is over 2500 units away.
 */
#include "game/level/run/EmptyTankWatch.hpp"

#include <cmath>

namespace trx {

namespace {

constexpr int patienceFrames = 45;
constexpr double rollingReach = 2500;

}  // namespace

bool EmptyTankWatch::isHopeless(double vehicleX, double distanceToCan) {
    // Zero means that no distance has been seen yet, so the first frame does not count as rolling
    // back.
    const bool rollingBack = _lastDistanceToCan != 0 && distanceToCan > _lastDistanceToCan;
    _framesRollingBack = rollingBack ? _framesRollingBack + 1 : 0;
    _framesStanding = std::abs(vehicleX - _lastX) < 1 ? _framesStanding + 1 : 0;
    _lastX = vehicleX;
    _lastDistanceToCan = distanceToCan;
    return _framesStanding > patienceFrames || _framesRollingBack > patienceFrames || distanceToCan > rollingReach;
}

}  // namespace trx
