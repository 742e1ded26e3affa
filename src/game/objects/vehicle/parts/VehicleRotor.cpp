/*
 * Keeps the wheels that decide whether the vehicle is airborne: adding a wheel starts its contact
 * tracking, and disposal stops it.
 */
#include "game/objects/vehicle/parts/VehicleRotor.hpp"

#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/parts/WheelPart.hpp"

namespace trx {

VehicleRotor::VehicleRotor(const VehicleDef& vehicleDef) : _rotorDef(vehicleDef.rotor()) {}

void VehicleRotor::addControlWheel(WheelPart& wheel) {
    // The size before the push is the wheel's own index: 0 for the first, 1 for the second.
    wheel.setOnGroundStatusIndex(static_cast<int>(_wheels.size()));
    _wheels.push_back(&wheel);
}

bool VehicleRotor::isOffTheGround() const {
    return std::ranges::none_of(_wheels, [](const WheelPart* wheel) { return wheel->isOnGround(); });
}

void VehicleRotor::onDispose() {
    for (WheelPart* wheel : _wheels) wheel->setOnGroundStatusIndex(WheelPart::untracked);
    _wheels.clear();
    joinedObject = nullptr;
    Object::onDispose();
}

}  // namespace trx
