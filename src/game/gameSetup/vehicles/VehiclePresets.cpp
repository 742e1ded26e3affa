/*
 * Builds one record for each row of a constant table, once, inside a singleton, and answers
 * look-ups, lists and garage steps from it. An id is matched to its table row, and the row's
 * position picks the record. The carousel is a shorter list with its own order: it decides what is
 * offered and what the next and previous steps pass through. The count of unlocked vehicles covers
 * the whole table instead.
 */
#include "game/gameSetup/vehicles/VehiclePresets.hpp"

#include "game/gameSetup/WalkAround.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/Tables.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {

struct VehicleRow {
    std::string_view id;
    const char* name;
    const char* picture;
    int coins;
};

using V = VehiclePresets;

// clang-format off
constexpr VehicleRow vehicles[] = {
    // id                   name                  picture                          coins
    {V::MUSTANG,            "Muscle",             "garage_vehicle_mustang",        0},
    {V::MUSTANG_GOLD,       "Gold Muscle",        "garage_vehicle_mustang_gold",   1},
    {V::MOTORBIKE,          "Motorbike",          "garage_vehicle_motorbike",      10000},
    {V::MOTORBIKE_GOLD,     "Gold Motorbike",     "garage_vehicle_motorbike_gold", 1},
    {V::ATV,                "Atv",                "garage_vehicle_atv",            100000},
    {V::ATV_GOLD,           "Gold Atv",           "garage_vehicle_atv_gold",       1},
    {V::BUGGY,              "Buggy",              "garage_vehicle_buggy",          25000},
    {V::BUGGY_GOLD,         "Gold Buggy",         "garage_vehicle_buggy_gold",     1},
    {V::MONSTER_TRUCK,      "Monster Truck",      "garage_vehicle_monster",        150000},
    {V::MONSTER_TRUCK_GOLD, "Gold Monster Truck", "garage_vehicle_monster_gold",   1},
    {V::TRUCK,              "Truck",              "garage_vehicle_truck",          500000},
    {V::TRUCK_GOLD,         "Gold Truck",         "garage_vehicle_truck_gold",     1},
};

// The order differs from the table's, with the buggy ahead of the ATV, and the table's last two
// rows are left out. Each id here needs a table row, because neighbour() reads the record of an id
// to learn whether it is locked.
constexpr const char* carousel[] = {
    V::MUSTANG,       V::MUSTANG_GOLD,
    V::MOTORBIKE,     V::MOTORBIKE_GOLD,
    V::BUGGY,         V::BUGGY_GOLD,
    V::ATV,           V::ATV_GOLD,
    V::MONSTER_TRUCK, V::MONSTER_TRUCK_GOLD,
};
// clang-format on

struct VehicleCatalogue {
    VehicleCatalogue() {
        for (const auto& [id, name, picture, coins] : vehicles)
            records.push_back({std::string(id), name, picture, coins});
        // Pointers are taken only after the loop above has finished, because a push_back that
        // grows the vector moves the records and would leave earlier pointers dangling. For the
        // same reason the records must not grow later.
        for (VehicleProperties& record : records) all.push_back(&record);
    }

    std::vector<VehicleProperties> records;
    std::vector<VehicleProperties*> all;
    std::vector<std::string> offered{std::begin(carousel), std::end(carousel)};
};

// Shared by the four next and previous methods: step is 1 or -1, and unlockedOnly narrows the walk
// to vehicles that are not locked. If the walk finds nothing, the starting id is returned.
std::string neighbour(std::string_view start, int step, bool unlockedOnly) {
    const auto qualifies = [&](const std::string& id) {
        // Without unlockedOnly every id qualifies and no lock state is read.
        return !unlockedOnly || !V::getVehicleProperties(id)->locked();
    };
    return walkAround(V::list(), start, step, qualifies).value_or(std::string(start));
}

}  // namespace

void VehiclePresets::initVehicles() {
    singleton<VehicleCatalogue>();
}

VehicleProperties* VehiclePresets::getVehicleProperties(std::string_view vehicleID) {
    const VehicleRow* row = findRow(vehicles, vehicleID);
    // The cached pointers stand in table order, so the row's offset is the index: BUGGY is row 6
    // and gives element 6.
    return row ? getCachedVehiclesInArray()[row - vehicles] : nullptr;
}

std::string VehiclePresets::getVehicleName(std::string_view vehicleID) {
    const std::string translated = Game::text(vehicleID);
    const VehicleProperties* vehicle = getVehicleProperties(vehicleID);
    // The table's name is used only when the translated text is empty. An id with neither gives an
    // empty string.
    return translated.empty() && vehicle ? vehicle->name : translated;
}

const std::vector<std::string>& VehiclePresets::list() {
    return singleton<VehicleCatalogue>().offered;
}

std::vector<VehicleProperties*> VehiclePresets::getVehiclesInArray() {
    std::vector<VehicleProperties*> offered;
    for (const char* id : carousel) offered.push_back(getVehicleProperties(id));
    return offered;
}

const std::vector<VehicleProperties*>& VehiclePresets::getCachedVehiclesInArray() {
    return singleton<VehicleCatalogue>().all;
}

int VehiclePresets::getNumOfUnlockedVehicles() {
    // Counts the records whose locked() is false, including any that are not on offer. A vehicle
    // with price 0 counts whatever its saved state says.
    return static_cast<int>(std::ranges::count(getCachedVehiclesInArray(), false, &VehicleProperties::locked));
}

std::string VehiclePresets::getNextVehicle(std::string_view currentVehicle) {
    return neighbour(currentVehicle, 1, false);
}

std::string VehiclePresets::getPreviousVehicle(std::string_view currentVehicle) {
    return neighbour(currentVehicle, -1, false);
}

std::string VehiclePresets::getNextUnlockedVehicle(std::string_view currentVehicle) {
    return neighbour(currentVehicle, 1, true);
}

std::string VehiclePresets::getPreviousUnlockedVehicle(std::string_view currentVehicle) {
    return neighbour(currentVehicle, -1, true);
}

}  // namespace trx
