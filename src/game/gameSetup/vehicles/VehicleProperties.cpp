/*
 * Keeps each vehicle's lock state as a flag in one DataStorage, under a key made from the
 * scrambled vehicle id. Reading and writing share lockKey(), so a change to it would lose touch
 * with states already saved.
 */
#include "game/gameSetup/vehicles/VehicleProperties.hpp"

#include "kelve/utils/Utils.hpp"
#include "kelve/utils/datastructure/DataStorage.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {

struct VehicleLocks {
    VehicleLocks() {
        // Loops over a copy of the keys, so that dropping entries from the store cannot disturb
        // the loop.
        for (const std::string& key : std::vector(store.keys())) store.dropUnless(key, Value::Kind::Flag);
    }
    DataStorage store{"_vu"};
};

std::string lockKey(std::string_view vehicleID) {
    return Utils::scrambleString(vehicleID) + "l";
}

}  // namespace

bool VehicleProperties::isVehiclePriceLocked(std::string_view vehicleID) {
    return singleton<VehicleLocks>().store.stored(lockKey(vehicleID)).flag(true);
}

void VehicleProperties::setPriceLockedState(std::string_view vehicleID, bool newState) {
    DataStorage& store = singleton<VehicleLocks>().store;
    const std::string key = lockKey(vehicleID);
    store.dropUnless(key, Value::Kind::Flag);
    store.set(key, newState);
    store.flushData();
}

}  // namespace trx
