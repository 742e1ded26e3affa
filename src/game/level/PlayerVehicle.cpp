/*
 * Builds the player's vehicle from the saved choices: the rig first, then the driver's picture,
 * then the upgrades and driver bonuses, which need a rig to act on.
 */
#include "game/level/PlayerVehicle.hpp"

#include "game/gameData/DriverData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"

namespace trx {

int currentDriverLevel() {
    return DriverExperienceFunction::_getLevel(PlayerData::current().currentDriverData().xp()).level();
}

std::string currentDriverTextureName() {
    return DriverPresets::getDriverBaseTextureName(PlayerData::current().currentDriverID());
}

void buildPlayerVehicle(Vehicle& vehicle, std::string_view vehicleID) {
    const PlayerData& player = PlayerData::current();
    vehicle.createAndAddVehicleFromDefinition(VehicleDefinitionBank::getInstance().getExistingVehicleDef(vehicleID));
    vehicle.changeDriverGraphic(currentDriverTextureName());
    // The upgrades follow the player's current vehicle, not `vehicleID`. A caller that passes
    // another ID gets that rig with the current vehicle's upgrades.
    vehicle.applyUpgrades(VehicleStats::getCachedVehicleStats(player.currentVehicleID()), player.currentDriverID(),
                          currentDriverLevel());
}

}  // namespace trx
