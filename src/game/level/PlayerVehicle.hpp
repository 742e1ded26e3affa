#pragma once

#include <string>
#include <string_view>

namespace trx {

class Vehicle;

int currentDriverLevel();
/// What follows "head_", "body_" and "hand_" in the names of the current driver's textures.
std::string currentDriverTextureName();

/// Builds the rig of `vehicleID` into a vehicle that is in its scene, with the current driver at the wheel, that
/// driver's bonuses and the upgrades bought for the current vehicle.
void buildPlayerVehicle(Vehicle& vehicle, std::string_view vehicleID);

}  // namespace trx
