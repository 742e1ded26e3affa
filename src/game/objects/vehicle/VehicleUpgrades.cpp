// The part of Vehicle that applies upgrades, driver bonuses and turbo.

#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/parts/WheelPart.hpp"

namespace trx {

// The driver's bonuses go in before the setters run, because setTireFrictionUpgrade() and
// setFuelTankVolumeUpgrade() recompute their results at once from upgrade and bonus together.
void Vehicle::applyUpgrades(const VehicleStats& vehicleStats, std::string_view driverID, int driverLevel) {
    const auto bonus = [&](const char* id) { return DriverBonuses::getTotalPercentBonus(driverID, id, driverLevel); };
    _tuning.topSpeed.driverBonus = bonus(DriverBonuses::DRIVER_MAX_SPEED_BONUS);
    _tuning.acceleration.driverBonus = bonus(DriverBonuses::DRIVER_ACCELERATION_BONUS);
    _tuning.tireFriction.driverBonus = bonus(DriverBonuses::DRIVER_TIRES_BONUS);
    _tuning.tankVolume.driverBonus = bonus(DriverBonuses::DRIVER_FUEL_BONUS);

    setMotorTopSpeedUpgrade(vehicleStats.topSpeedBonus());
    setMotorAccelerationUpgrade(vehicleStats.accelerationBonus());
    setRotationMotorRateUpgrade(vehicleStats.airRotationBonus());
    setTireFrictionUpgrade(vehicleStats.tireFrictionBonus());
    setFuelTankVolumeUpgrade(vehicleStats.tankVolumeBonus());

    // Only the address is kept, and updateSuspension() reads through it again at each turbo
    // switch, so the stats must outlive that use.
    _stats = &vehicleStats;
    updateSuspension();
}

// The switch changes only the factors in the tuning, so joints and wheels have to be given their
// results again. The tank is left out because setTurbo() does not touch its volume.
void Vehicle::_turboMode(bool active) {
    _tuning.setTurbo(active);
    updateSuspension();
    updateFriction();
}

void Vehicle::setTireFrictionUpgrade(double upgrade) {
    _tuning.tireFriction.upgrade = upgrade;
    updateFriction();
}

void Vehicle::setFuelTankVolumeUpgrade(double upgrade) {
    _tuning.tankVolume.upgrade = upgrade;
    updateFuelTankVolume();
}

void Vehicle::updateFuelTankVolume() {
    // Without a rig the base is 0 and only the upgrade counts: an upgrade of 1 with a bonus of 0.1
    // gives 1.1. With a defined volume of 3 it gives (3 + 1) * 1.1 = 4.4.
    _fuelTank->setMaxVolume(_tuning.tankVolume.of(_rig ? _definedTankVolume : 0));
}

void Vehicle::updateFriction() {
    if (!_rig) return;
    const TunedValue& friction = _tuning.tireFriction;
    for (const WheelPart* wheel : _rig->wheels()) {
        // Starting from the definition instead of the shape's present value keeps repeated calls
        // from compounding. A defined 0.8 with an upgrade of 0.2, a bonus of 0.1 and turbo gives
        // 1.1 * 3.5 = 3.85.
        const MaterialDef& defined = wheel->definition().material;
        wheel->body()->editShapes([&](physics::Shape& shape) {
            shape.material.dynamicFriction = friction.of(defined.dynamicFriction);
            shape.material.staticFriction = friction.of(defined.staticFriction);
            shape.material.rollingFriction = friction.of(defined.rollingFriction);
        });
    }
}

// Sets the values as given, without the tuning; -1 leaves that coefficient as it is.
void Vehicle::changeWheelsFriction(double staticFriction, double dynamicFriction) {
    if (!_rig) return;
    for (WheelPart* wheel : _rig->wheels()) {
        if (staticFriction != -1) wheel->material.staticFriction = staticFriction;
        if (dynamicFriction != -1) wheel->material.dynamicFriction = dynamicFriction;
    }
}

void Vehicle::updateSuspension() {
    // The tuning outlasts the rig, so it takes the upgrades even while there is none.
    if (_stats) {
        _tuning.groundPush.upgrade = _stats->_gravityBonusOnGroundBonus;
        _tuning.landingPush.upgrade = _stats->_suspensionPowerBonus;
        _tuning.landingPushDecay.upgrade = _stats->_suspensionPowerDownBonus;
        _tuning.lineFrequency.upgrade = _stats->_lineJoinFrequencyBonus;
        _tuning.distanceFrequency.upgrade = _stats->_distanceJoinFrequencyBonus;
    }
    if (!_rig) return;
    _drive.adjustTo(*_definition);
    for (const auto& [joint, record] : _rig->joints()) {
        // Joints of other kinds keep the frequency they have.
        if (dynamic_cast<const LineJointDef*>(record.get())) {
            joint->settings.frequency = _tuning.lineFrequency.of(record->frequency);
        } else if (dynamic_cast<const DistanceJointDef*>(record.get())) {
            joint->settings.frequency = _tuning.distanceFrequency.of(record->frequency);
        }
    }
}

}  // namespace trx
