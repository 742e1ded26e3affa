#include "game/gameData/VehicleData.hpp"

#include "game/gameData/CachedById.hpp"

#include <array>

namespace trx {

namespace {

/// In the order of the kinds' numbers: engine, tire friction, tank volume, air rotation, suspension.
constexpr std::array<const char*, UpgradeConstants::kindCount> keys{"eu", "tfu", "tvu", "aru", "su"};

}  // namespace

VehicleData& VehicleData::getCachedVehicleData(std::string_view vehicleID) {
    return cachedById<VehicleData>(vehicleID, [&] {
        auto record = std::make_unique<VehicleData>();
        record->loadVehicle(vehicleID);
        return record;
    });
}

void VehicleData::loadVehicle(std::string_view vehicleID) {
    DataStorage& store = open("v_", vehicleID);
    for (const char* key : keys) store.addProperty(key, 0);
    _onLoaded.dispatch(*this);
}

int VehicleData::upgrades(int upgradeID) const {
    return read(keys[Kind::indexOf(upgradeID)]).integer(-1);
}

void VehicleData::setUpgrades(int upgradeID, int count) {
    write(keys[Kind::indexOf(upgradeID)], count);
}

}  // namespace trx
