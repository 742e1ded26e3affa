#pragma once

namespace trx {

class VehicleDef;
class VehicleRig;
struct VehicleTuning;

/// Turns gas and brake into impulses on a rig. Impulses are given per frame, not per second.
class VehicleDrive {
public:
    enum class Pedal { Brake = -1, None = 0, Gas = 1 };

    explicit VehicleDrive(const VehicleTuning& tuning) : _tuning(tuning) {}

    /// Takes the strength of the pushes and the pace of the air rotation from a definition and the tuning.
    void adjustTo(const VehicleDef& definition);

    /// Gas speeds the driven wheels up. The brake locks the wheels, and reverses once the vehicle has all but stopped.
    void driveWheels(const VehicleRig& rig, Pedal pedal, double forwardSpeed) const;
    static void unlockWheels(const VehicleRig& rig);
    /// Has the motor joints turn the driven wheels at that many radians a second.
    static void forceWheelRate(const VehicleRig& rig, double rate);

    /// Presses the bodies along their own down: while `gripping`, and for a while after a hard landing.
    void pushDown(const VehicleRig& rig, bool gripping);
    void land(double impact);

    /// In the air, gas (`Vehicle::CTRL_STATE_ROTATE_CCW`) turns the nose up and the brake (`CTRL_STATE_ROTATE_CW`)
    /// turns it down.
    void rotate(const VehicleRig& rig, int rotatingState);

private:
    double advanceRamp();

    const VehicleTuning& _tuning;
    double _groundPush = 0;
    double _landingPushPerImpact = 0;
    double _landingPushDecay = 0;
    double _rampStep = 0;

    double _landingPush = 0;
    double _landingWeight = 0;  // falls from 1; the push is over at 0
    double _ramp = 0;           // 0 to 1
};

}  // namespace trx
