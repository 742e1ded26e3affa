#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

/// A driven wheel's latest contact with the ground, for the particles.
struct WheelEmitterObject {
    double emitAngle() const { return contactAngle + (angularVelocity > 0 ? pi : -pi) / 2; }
    /// Units a second by which the rim outruns the wheel: positive in a spin, negative in a skid.
    double speedDifference() const { return std::abs(wheelRadius * angularVelocity) - wheelVelocity.length(); }

    bool active = false;  ///< the wheel touches the ground, and particles are wanted
    double angularVelocity = 0;
    Point contactPoint;
    Point contactNormal;  ///< out of the ground
    double contactAngle = 0;
    Point wheelVelocity;
    double wheelRadius = 0;
};

}  // namespace trx
