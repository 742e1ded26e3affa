#pragma once

#include "game/gameSetup/vehicles/VehicleProperties.hpp"

#include <vector>

namespace trx {

/// The catalogue of vehicles. Its records last for the whole run of the game.
class VehiclePresets {
public:
    static constexpr const char* MUSTANG = "MUSTANG";
    static constexpr const char* MUSTANG_GOLD = "MUSTANG_GOLD";
    static constexpr const char* MOTORBIKE = "MOTORBIKE";
    static constexpr const char* MOTORBIKE_GOLD = "MOTORBIKE_GOLD";
    static constexpr const char* BUGGY = "BUGGY";
    static constexpr const char* BUGGY_GOLD = "BUGGY_GOLD";
    static constexpr const char* ATV = "ATV";
    static constexpr const char* ATV_GOLD = "ATV_GOLD";
    static constexpr const char* MONSTER_TRUCK = "MONSTERTRUCK";
    static constexpr const char* MONSTER_TRUCK_GOLD = "MONSTERTRUCK_GOLD";
    static constexpr const char* TRUCK = "TRUCK";
    static constexpr const char* TRUCK_GOLD = "TRUCK_GOLD";
    static constexpr const char* DEFAULT = MUSTANG;

    // Not in the catalogue: only the definition bank and the editor know these.
    static constexpr const char* DRAGSTER = "DRAGSTER";
    static constexpr const char* DRAGSTER_GOLD = "DRAGSTER_GOLD";
    static constexpr const char* TRAIN = "TRAIN";
    static constexpr const char* TRAIN_GOLD = "TRAIN_GOLD";
    static constexpr const char* TRACTOR = "TRACTOR";
    static constexpr const char* TRACTOR_GOLD = "TRACTOR_GOLD";

    /// A gold variant's id is its base vehicle's with this suffix.
    static constexpr std::string_view goldSuffix = "_GOLD";
    static constexpr bool isGold(std::string_view vehicleID) { return vehicleID.ends_with(goldSuffix); }
    /// The id itself, unless it is a gold one.
    static constexpr std::string_view baseOf(std::string_view vehicleID) {
        return isGold(vehicleID) ? vehicleID.substr(0, vehicleID.size() - goldSuffix.size()) : vehicleID;
    }

    /// Builds the records now rather than at the first look-up.
    static void initVehicles();

    /// Null for an id that is not in the catalogue.
    static VehicleProperties* getVehicleProperties(std::string_view vehicleID);
    /// In the player's language, if that has a name for the vehicle.
    static std::string getVehicleName(std::string_view vehicleID);

    /// The vehicles on offer, in the carousel's order: their ids, and their records.
    static const std::vector<std::string>& list();
    static std::vector<VehicleProperties*> getVehiclesInArray();
    /// Every record, on offer or not.
    static const std::vector<VehicleProperties*>& getCachedVehiclesInArray();
    static int getNumOfUnlockedVehicles();

    /// Around list(). With none unlocked, the current one.
    static std::string getNextVehicle(std::string_view currentVehicle);
    static std::string getPreviousVehicle(std::string_view currentVehicle);
    static std::string getNextUnlockedVehicle(std::string_view currentVehicle);
    static std::string getPreviousUnlockedVehicle(std::string_view currentVehicle);
};

}  // namespace trx
