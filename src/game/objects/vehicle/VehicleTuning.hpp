#pragma once

namespace trx {

/// One figure of a vehicle as a run has it: its record's value plus an upgrade, grown by the driver's bonus, and
/// multiplied under turbo.
struct TunedValue {
    double of(double base) const {
        const double upgraded = base + upgrade;
        return (upgraded + upgraded * driverBonus) * turbo;
    }

    double upgrade = 0;
    double driverBonus = 0;  ///< a fraction
    double turbo = 1;
};

/// All that changes a vehicle from what its definition says. It outlasts the rig.
struct VehicleTuning {
    void setTurbo(bool active) {
        turboActive = active;
        topSpeed.turbo = active ? 1.5 : 1;
        acceleration.turbo = active ? 2.5 : 1;
        airRotation.turbo = active ? 1.2 : 1;
        tireFriction.turbo = active ? 3.5 : 1;
        groundPush.turbo = landingPush.turbo = landingPushDecay.turbo = active ? 2 : 1;
    }

    TunedValue topSpeed;
    TunedValue acceleration;
    TunedValue airRotation;
    TunedValue tireFriction;
    TunedValue tankVolume;
    TunedValue groundPush;
    TunedValue landingPush;
    TunedValue landingPushDecay;
    TunedValue lineFrequency;
    TunedValue distanceFrequency;
    bool turboActive = false;
};

}  // namespace trx
