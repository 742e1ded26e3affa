/*
 * Loads a track's lock and distance records, and raises the overall best when a driver's or
 * vehicle's new distance beats it. loadLevel() opens the store, adds defaults and weeds out values
 * that are not finite distances before it announces the record. Both setters for a single driver
 * or vehicle go through setDistance().
 */
#include "game/gameData/LevelData.hpp"

#include "game/gameData/CachedById.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"

#include <cmath>

namespace trx {

namespace {

/// A record that is not finite could never be beaten.
bool isDistance(const Value& value) {
    // The NAN fallback makes a value without a number fail too.
    return std::isfinite(value.number(NAN));
}

void dropOtherThanDistances(const DataStorage& store, const char* key, const Value& map) {
    if (!map.isMap()) return;
    // Walks a copy, because erasing from the map being walked would invalidate the loop's
    // iterator.
    for (const auto& [id, value] : ValueMap(map.members())) {
        if (isDistance(value)) continue;
        store.keepAside(std::string(key) + "." + id, value, "a finite distance", "it is left out");
        map.members().erase(id);
    }
}

}  // namespace

LevelData& LevelData::getCachedLevelData(std::string_view levelID) {
    return cachedRecord(levelID, &LevelData::loadLevel);
}

void LevelData::loadLevel(std::string_view levelID) {
    DataStorage& store = open("l_", levelID);
    const LevelSettings* level = LevelPresets::getLevelSettings(levelID);
    // A known track with a price of 0 starts unlocked; a priced or unknown one starts locked.
    store.addProperty(LOCKED, !level || level->coinPrice != 0);
    store.addProperty(BEST_DISTANCE, 0);
    if (!isDistance(read(BEST_DISTANCE))) store.setAside(BEST_DISTANCE, "a finite distance");

    for (const char* key : {BEST_DRIVER_ID, BEST_VEHICLE_ID}) {
        store.addDefaultValue(key, {});
        store.dropUnless(key, Value::Kind::Text);
    }
    for (const char* key : {BEST_DRIVER_DISTANCES, BEST_VEHICLE_DISTANCES}) {
        store.addDefaultValue(key, {});
        store.dropUnless(key, Value::Kind::Map);
        dropOtherThanDistances(store, key, read(key));
    }
    _onLoaded.dispatch(*this);
}

double LevelData::getDriversBestDistance(std::string_view driverID) const {
    return read(BEST_DRIVER_DISTANCES)[driverID].number();
}

void LevelData::setDriversBestDistance(std::string_view driverID, double value) {
    setDistance(BEST_DRIVER_DISTANCES, BEST_DRIVER_ID, driverID, value);
}

double LevelData::getVehicleBestDistance(std::string_view vehicleID) const {
    return read(BEST_VEHICLE_DISTANCES)[vehicleID].number();
}

void LevelData::setVehicleBestDistance(std::string_view vehicleID, double value) {
    setDistance(BEST_VEHICLE_DISTANCES, BEST_VEHICLE_ID, vehicleID, value);
}

LevelData::Distances LevelData::distances(const char* key) const {
    Distances result;
    if (const Value map = read(key); map.isMap()) {
        for (const auto& [id, distance] : map.members()) result.emplace_back(id, distance.number());
    }
    return result;
}

void LevelData::setDistance(const char* key, const char* holderKey, std::string_view id, double value) {
    // Without a store bestDistance() is -1, so a distance of 0 would pass the comparison and reach
    // an empty _store. An equal distance changes neither the best nor the holder.
    if (_store && bestDistance() < value) {
        _store->set(BEST_DISTANCE, value);
        _store->set(holderKey, id);
    }
    // Saves and announces once for all the writes: with a best of 120, a driver's 150 sets the
    // best, the holder and the entry before a single signal.
    writeMember(key, id, value);
}

}  // namespace trx
