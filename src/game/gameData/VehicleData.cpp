#include "game/gameData/VehicleData.hpp"

#include "game/gameData/CachedById.hpp"
#include "kelve/utils/datastructure/SavedNumber.hpp"

#include <array>

namespace trx {

namespace {

/// In the order of the kinds' numbers: engine, tire friction, tank volume, air rotation, suspension.
constexpr std::array<const char*, UpgradeConstants::kindCount> keys{"eu", "tfu", "tvu", "aru", "su"};

/// Far more than any vehicle has levels. Fewer than none would have a negative price, and millions would wreck the rig.
constexpr ValidRange validCount{0, 100};

}  // namespace

VehicleData& VehicleData::getCachedVehicleData(std::string_view vehicleID) {
    return cachedRecord(vehicleID, &VehicleData::loadVehicle);
}

void VehicleData::loadVehicle(std::string_view vehicleID) {
    DataStorage& store = open("v_", vehicleID);
    for (const char* key : keys) addWholeNumber(store, key, 0, validCount);
    _onLoaded.dispatch(*this);
}

int VehicleData::upgrades(int upgradeID) const {
    return read(keys[Kind::indexOf(upgradeID)]).integer(-1);
}

void VehicleData::setUpgrades(int upgradeID, int count) {
    write(keys[Kind::indexOf(upgradeID)], count);
}

}  // namespace trx
