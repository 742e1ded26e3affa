/*
 * Keeps the ids of the selected driver, vehicle and track in one store, and beside them pointers
 * to their cached records. The constructor checks the saved ids against the presets, then fetches
 * the records. The setters go through select(), which changes id and pointer together. The default
 * driver must be settled before the constructor runs, since it is read there.
 */
#include "game/gameData/PlayerData.hpp"

#include "game/gameData/DriverData.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameData/VehicleData.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"

namespace trx {

namespace {

constexpr const char* driverKey = "cd";
constexpr const char* vehicleKey = "cv";
constexpr const char* levelKey = "cl";

}  // namespace

PlayerData& PlayerData::current() {
    return UserData::current().playerData();
}

PlayerData::PlayerData() {
    _store.addProperty(driverKey, DriverPresets::DEFAULT());
    _store.addProperty(vehicleKey, VehiclePresets::DEFAULT);
    _store.addProperty(levelKey, LevelPresets::DEFAULT);

    // Checked before the records are fetched, or an id without a preset would open a record of its
    // own.
    if (!DriverPresets::exists(currentDriverID())) _store.setAside(driverKey, "the id of a driver");
    if (!VehiclePresets::getVehicleProperties(currentVehicleID())) _store.setAside(vehicleKey, "the id of a vehicle");
    if (!LevelPresets::getLevelSettings(currentLevelID())) _store.setAside(levelKey, "the id of a track");

    _driver = &DriverData::getCachedDriverData(currentDriverID());
    _vehicle = &VehicleData::getCachedVehicleData(currentVehicleID());
    _level = &LevelData::getCachedLevelData(currentLevelID());
}

std::string PlayerData::currentDriverID() const {
    return _store.text(driverKey);
}

std::string PlayerData::currentVehicleID() const {
    return _store.text(vehicleKey);
}

std::string PlayerData::currentLevelID() const {
    return _store.text(levelKey);
}

// next is already loaded when this runs, being an argument of the call. current refers to the
// member pointer itself, so assigning it switches the record.
template <class Record>
void PlayerData::select(const char* key, std::string_view id, Record*& current, Record& next) {
    _store.set(key, id);
    // The record being left may hold unsaved changes if its own savingImmediately is off.
    current->flushData();
    current = &next;
    if (savingImmediately) _store.flushData();
}

void PlayerData::setCurrentDriverID(std::string_view driverID) {
    select(driverKey, driverID, _driver, DriverData::getCachedDriverData(driverID));
    onDriverChanged_Sig.dispatch(*this);
}

void PlayerData::setCurrentVehicleID(std::string_view vehicleID) {
    select(vehicleKey, vehicleID, _vehicle, VehicleData::getCachedVehicleData(vehicleID));
    onVehicleChanged_Sig.dispatch(*this);
}

void PlayerData::setCurrentLevelID(std::string_view levelID) {
    select(levelKey, levelID, _level, LevelData::getCachedLevelData(levelID));
}

void PlayerData::clearAll() {
    _store.clearData();
    _driver->clearData();
    _vehicle->clearData();
    _level->clearData();
}

// Leaves the three records alone: they belong to the shared cache, not to this object.
void PlayerData::dispose() {
    _store.dispose();
    onDriverChanged_Sig.removeAll();
    onVehicleChanged_Sig.removeAll();
}

}  // namespace trx
