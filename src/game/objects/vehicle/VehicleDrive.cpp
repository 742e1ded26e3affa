/*
 * Moves a rig by acting on its bodies frame by frame: impulses on the driven wheels, a push along
 * the bodies' own down, and a turn of the rotor's body. Vehicle::drive calls the three in that
 * order, while land only notes a hard impact for the pushes that follow. Two values live on
 * between frames, the weight of the landing push and the ramp of the air rotation.
 */
#include "game/objects/vehicle/VehicleDrive.hpp"

#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/VehicleTuning.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/parts/MotorPart.hpp"
#include "game/objects/vehicle/parts/VehicleBodyPart.hpp"
#include "game/objects/vehicle/parts/VehicleRotor.hpp"
#include "platform/physics/Joints.hpp"

namespace trx {

namespace {

constexpr double reversingSpeed = 10;  // units a second forwards, up to which the brake reverses
constexpr double hardImpact = 1500;
constexpr double rampFallPerFrame = 0.05;

bool isControlled(const MotorPart& motor) {
    return motor.motorJointDef().channel == 0;
}

/// On its nose, its tail or its side.
bool standsSteeply(const physics::Body& body, const RotorDefinition& rotor) {
    // Whole half-turns drop out and the sign is ignored: 4 and -4 both give 0.858, and upside down
    // counts like upright.
    const double tilt = std::abs(std::fmod(body.rotation(), pi));
    return rotor.minAngle < tilt && tilt < rotor.maxAngle;
}

}  // namespace

void VehicleDrive::adjustTo(const VehicleDef& definition) {
    // These are copies, so a changed tuning counts from the next call on; top speed, acceleration
    // and air rotation are read from the tuning as they are used.
    _groundPush = _tuning.groundPush.of(definition._gravityBonusOnGround);
    _landingPushPerImpact = _tuning.landingPush.of(definition._suspensionPower);
    _landingPushDecay = _tuning.landingPushDecay.of(definition._suspensionPowerDown);
    _rampStep = definition._interpolate;
}

void VehicleDrive::driveWheels(const VehicleRig& rig, Pedal pedal, double forwardSpeed) const {
    for (const MotorPart* motor : rig.motorParts()) {
        if (!isControlled(*motor)) continue;
        const MotorJointDef& record = motor->motorJointDef();
        physics::Body& wheel = *motor->controlledPart()->body();

        // At 25 the brake locks the wheels; at 10, or rolling backwards at -30, it drives them in
        // reverse.
        if (pedal == Pedal::Brake && forwardSpeed > reversingSpeed) {
            if (!record.brakeEnabled) continue;
            wheel.setAngularVelocity(0);
            wheel.setAllowRotation(false);
            continue;
        }
        // Undoes the lock, so it must come before the exit for a released pedal, or the wheel
        // would stay blocked.
        wheel.setAllowRotation(true);
        if (pedal == Pedal::None || !record.motorEnabled) continue;

        const double direction = static_cast<int>(pedal);
        const double limit = pedal == Pedal::Gas ? record.maxAngularVelocity : record.maxReverseAngularVelocity;
        // Reversing with a limit of 20, a wheel at -15 gives 15 and is pushed on, one at -20 is
        // not. The limit ends the impulses and does not slow a wheel that is already faster.
        if (direction * wheel.angularVelocity() < _tuning.topSpeed.of(limit)) {
            wheel.applyAngularImpulse(direction * _tuning.acceleration.of(record.accelerationImpulse));
        }
    }
}

void VehicleDrive::unlockWheels(const VehicleRig& rig) {
    for (const MotorPart* motor : rig.motorParts()) motor->controlledPart()->body()->setAllowRotation(true);
}

void VehicleDrive::forceWheelRate(const VehicleRig& rig, double rate) {
    for (const MotorPart* motor : rig.motorParts()) {
        if (!isControlled(*motor)) continue;
        physics::MotorJoint& joint = *motor->motorJoint();
        joint.active = motor->motorJointDef().motorEnabled;
        joint.rate = rate;
        joint.ratio = 1;  // the rate is the wheel's own, whatever its record says
    }
}

void VehicleDrive::pushDown(const VehicleRig& rig, bool gripping) {
    // A landing push of 100 with a decay of 0.25 gives 100, 75, 50 and 25 over four frames. Past 0
    // the weight just keeps falling until land sets it to 1 again.
    const double push = (_landingWeight > 0 ? _landingPush * _landingWeight : 0) + (gripping ? _groundPush : 0);
    _landingWeight -= _landingPushDecay;
    if (push == 0) return;
    for (const VehicleBodyPart* part : rig.bodies()) {
        physics::Body& body = *part->body();
        body.applyImpulse(Point{0, push}.rotated(body.rotation()), body.position());
    }
}

void VehicleDrive::land(double impact) {
    // A push under way is not restarted, so the further contacts of one landing add nothing.
    if (_landingWeight > 0 || impact <= hardImpact) return;
    _landingPush = impact * _landingPushPerImpact;
    _landingWeight = 1;
}

void VehicleDrive::rotate(const VehicleRig& rig, int rotatingState) {
    const bool counterClockwise = rotatingState == Vehicle::CTRL_STATE_ROTATE_CCW;
    const bool clockwise = rotatingState == Vehicle::CTRL_STATE_ROTATE_CW;
    const VehicleRotor* rotor = rig.rotor();
    if (!rotor || !rotor->rotorDef().enabled) return;
    const RotorDefinition& record = rotor->rotorDef();
    physics::Body& body = *rotor->joinedObject->body();

    if (rotor->isOffTheGround() || standsSteeply(body, record)) {
        // The ramp advances here whatever pedal is held. With a spin of 4, gas starts near -4 *
        // -0.25 = 1, a clockwise dip, and ends at -4.
        const double eased = advanceRamp();
        const TunedValue& spin = _tuning.airRotation;
        if (counterClockwise) body.setAngularVelocity(-spin.of(record.highReverseAccelerationImpulse) * eased);
        if (clockwise) body.setAngularVelocity(spin.of(record.highAccelerationImpulse));
        return;
    }
    if (counterClockwise && body.angularVelocity() > -record.maxLowReverseAngularVelocity) {
        body.applyAngularImpulse(-record.lowReverseAccelerationImpulse);
    }
    if (clockwise && body.angularVelocity() < record.maxLowAngularVelocity) {
        body.applyAngularImpulse(record.lowAccelerationImpulse);
    }
    if (counterClockwise || clockwise) _ramp = std::max(_ramp - rampFallPerFrame, 0.0);
}

/// From -0.25 through 0 to 1: gas that is still held at take-off first dips the nose, and flips only in a long jump.
double VehicleDrive::advanceRamp() {
    _ramp += _rampStep;
    if (_ramp > 1) return _ramp = 1;
    const double t = _ramp;
    // A ramp of 0.1 gives -0.24, 0.33 about 0 and 0.5 gives 0.35; 1 gives 1, so the curve meets
    // the cut-off above without a jump.
    return 1.25 * t * t * t * ((6.3475 * t - 15.1425) * t + 9.795) - 0.25;
}

}  // namespace trx
