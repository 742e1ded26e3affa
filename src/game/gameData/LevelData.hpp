#pragma once

#include "game/gameData/ItemRecord.hpp"

namespace trx {

/// One track's lock and best distances. Distances are in world units; an id is empty while there is no record.
class LevelData : public ItemRecord<LevelData> {
public:
    static constexpr const char* LOCKED = "ld";
    static constexpr const char* BEST_DISTANCE = "bd";
    static constexpr const char* BEST_DRIVER_ID = "bdrid";
    static constexpr const char* BEST_VEHICLE_ID = "bvhcl";
    static constexpr const char* BEST_DRIVER_DISTANCES = "bdds";
    static constexpr const char* BEST_VEHICLE_DISTANCES = "bvds";

    /// Pairs of an id and its distance.
    using Distances = std::vector<std::pair<std::string, double>>;

    static LevelData& getCachedLevelData(std::string_view levelID);

    void loadLevel(std::string_view levelID);
    const std::string& currentLoadedLevelID() const { return _id; }

    bool locked() const { return read(LOCKED).flag(true); }
    void setLocked(bool value) { write(LOCKED, value); }

    double bestDistance() const { return read(BEST_DISTANCE).number(-1); }
    void setBestDistance(double value) { write(BEST_DISTANCE, value); }
    std::string bestDriverID() const { return read(BEST_DRIVER_ID).text(); }
    void setBestDriverID(std::string_view driverID) { write(BEST_DRIVER_ID, driverID); }
    std::string bestVehicleID() const { return read(BEST_VEHICLE_ID).text(); }
    void setBestVehicleID(std::string_view vehicleID) { write(BEST_VEHICLE_ID, vehicleID); }

    /// The setters overwrite the entry even with a lower value; one above bestDistance() becomes the track's best.
    double getDriversBestDistance(std::string_view driverID) const;
    void setDriversBestDistance(std::string_view driverID, double value);
    Distances getDriversBestDistances() const { return distances(BEST_DRIVER_DISTANCES); }
    double getVehicleBestDistance(std::string_view vehicleID) const;
    void setVehicleBestDistance(std::string_view vehicleID, double value);
    Distances getVehiclesBestDistances() const { return distances(BEST_VEHICLE_DISTANCES); }

    Signal<LevelData&>& onLevelLoaded_Sig = _onLoaded;

private:
    Distances distances(const char* key) const;
    void setDistance(const char* key, const char* holderKey, std::string_view id, double value);
};

}  // namespace trx
