#pragma once

#include "kelve/utils/datastructure/DataStorage.hpp"
#include "platform/core/Signal.hpp"

namespace trx {

class DriverData;
class LevelData;
class VehicleData;

/// The selected driver, vehicle and track (called a level here). The setters check nothing: select what is unlocked.
class PlayerData : public Owner {
public:
    /// Short for `UserData::current().playerData()`.
    static PlayerData& current();

    PlayerData();

    std::string currentDriverID() const;
    std::string currentVehicleID() const;
    std::string currentLevelID() const;
    void setCurrentDriverID(std::string_view driverID);
    void setCurrentVehicleID(std::string_view vehicleID);
    void setCurrentLevelID(std::string_view levelID);

    DriverData& currentDriverData() const { return *_driver; }
    VehicleData& currentVehicleData() const { return *_vehicle; }
    LevelData& currentLevelData() const { return *_level; }

    void flushData() { _store.flushData(); }
    /// Erases the selection and the three current records.
    void clearAll();
    void dispose();

    bool savingImmediately = true;
    /// Sent once the current record has been switched. A change of track is not announced.
    Signal<PlayerData&> onDriverChanged_Sig;
    Signal<PlayerData&> onVehicleChanged_Sig;

private:
    template <class Record>
    void select(const char* key, std::string_view id, Record*& current, Record& next);

    mutable DataStorage _store{"a_hrac"};
    // Cached for the whole run of the game.
    DriverData* _driver;
    VehicleData* _vehicle;
    LevelData* _level;
};

}  // namespace trx
