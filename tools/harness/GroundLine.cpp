/*
 * Interpolates a ground's outline and its slope, and turns the slope and the vehicle's rotation
 * into a pedal.
 */
#include "harness/GroundLine.hpp"

#include "game/objects/vehicle/Vehicle.hpp"

#include <algorithm>

namespace trx {

namespace {
/// The two ends of the stretch over x.
std::pair<Point, Point> stretchAt(const std::vector<Point>& points, double x) {
    // Leaving both end points out of the search keeps end - 1 and end valid for any x, and x
    // beyond the outline extends the outer stretch. With points at 0, 10 and 20, x = 25 gives 10
    // to 20.
    const auto end = std::ranges::upper_bound(points.begin() + 1, points.end() - 1, x, {}, &Point::x);
    return {*(end - 1), *end};
}
}  // namespace

double GroundLine::yAt(double x) const {
    const auto [from, to] = stretchAt(points, x);
    return from.y + (x - from.x) * (to.y - from.y) / (to.x - from.x);
}

double GroundLine::slopeAt(double x) const {
    const auto [from, to] = stretchAt(points, x);
    return std::atan2(to.y - from.y, to.x - from.x);
}

int GroundLine::carefulPedal(const Vehicle& vehicle) const {
    constexpr double coastAt = 0.45, brakeAt = 0.8, levelWithin = 0.2;  // radians of nose above the slope
    constexpr double secondsAhead = 0.4;

    const bool grounded = vehicle.wheel1OnGround() || vehicle.wheel2OnGround();
    const double x = vehicle.objectPosition().x + (grounded ? 0 : vehicle.objectVelocity().x * secondsAhead);
    // The remainder drops whole turns, so a somersault does not count as a raised nose.
    const double noseUp = std::remainder(slopeAt(x) - vehicle.vehicleRotation(), 2 * pi);
    if (grounded) return noseUp > brakeAt ? -1 : noseUp > coastAt ? 0 : 1;
    return noseUp > levelWithin ? -1 : noseUp < -levelWithin ? 1 : 0;
}

}  // namespace trx
