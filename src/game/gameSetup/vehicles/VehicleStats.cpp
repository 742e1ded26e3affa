/*
 * Works out what a vehicle's bought upgrades add to it. A constant table gives base vehicles their
 * full bonuses and level counts; gold variants are derived from the base row, and ids without a
 * row share a fallback. Each VehicleStats object copies these figures and recomputes its bonuses
 * whenever a setter changes a level or a maximum. The cached objects also listen to the vehicle's
 * VehicleData record, so a change there flows into the bought levels and on into the bonuses.
 */
#include "game/gameSetup/vehicles/VehicleStats.hpp"

#include "game/gameData/CachedById.hpp"
#include "game/gameData/VehicleData.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "kelve/utils/Tables.hpp"
#include "platform/core/Numbers.hpp"

#include <array>
#include <cmath>

namespace trx {

namespace {

struct StatsRow {
    std::string_view id;
    UpgradeMaxima maxima;
    UpgradeLevels levels;
    int goldLevels = 0;  // of every kind, for the gold variant
};

using V = VehiclePresets;

// The suspension's figures: line and distance joint frequency, gravity on the ground, power, power down.
// clang-format off
constexpr StatsRow statsTable[] = {
    // id           speed, accel.  tires tank air  suspension               levels                gold
    {V::MUSTANG,       {{9,  1600}, 0.6, 2,   0.2, {3, 2, 15, 0.05, 0.05}}, {6,  6,  6,  6,  6},  10},
    {V::MOTORBIKE,     {{15, 3600}, 1.4, 1.2, 0.8, {3, 3, 15, 0.05, 0.05}}, {11, 11, 11, 11, 11}, 15},
    {V::ATV,           {{20, 2500}, 1.8, 1.5, 0.9, {3, 2, 15, 0.05, 0.05}}, {11, 11, 11, 11, 11}, 15},
    {V::BUGGY,         {{7,  3500}, 1,   0.5, 0.3, {3, 2, 15, 0.05, 0.05}}, {11, 11, 11, 11, 11}, 15},
    {V::DRAGSTER,      {{3,  1500}, 0.6, 1.2, 0.3, {0, 0, 0,  0,    0.05}}, {11, 11, 11, 11, 11}, 15},
    {V::MONSTER_TRUCK, {{3,  6000}, 0.6, 2,   0.3, {1, 1, 5,  0.02, 0.01}}, {11, 11, 11, 11, 5},  15},
    {V::TRUCK,         {{15, 1500}, 3,   1.2, 3,   {0, 0, 0,  0,    0.05}}, {11, 11, 11, 11, 11}, 15},
    {V::TRAIN,         {{15, 1500}, 3,   1.2, 3,   {0, 0, 0,  0,    0.05}}, {11, 11, 11, 11, 11}, 15},
    {V::TRACTOR,       {{15, 1500}, 3,   1.2, 3,   {0, 0, 0,  0,    0.05}}, {11, 11, 11, 11, 11}, 15},
};
// Returned before the gold step, so a gold id whose base has no row gets these same figures, and
// goldLevels is not needed.
constexpr StatsRow anyOtherVehicle
    {"",               {{1,  100},  0.2, 0.4, 0.1, {0, 0, 0,  0,    0.05}}, {3,  3,  3,  3,  3}};
// clang-format on

constexpr double goldFactor = 1.2;

// Takes the row by value, so the scaling works on a copy and leaves the table alone. The
// fractional bonuses grow by a fifth: the MUSTANG top speed of 9 becomes 10.8.
StatsRow gilded(StatsRow row) {
    auto& [engine, tireFriction, tankVolume, airRotation, suspension] = row.maxima;
    for (double* bonus :
         {&engine._topSpeedBonus, &engine._accelerationBonus, &tireFriction, &tankVolume, &airRotation,
          &suspension._gravityBonusOnGround, &suspension._suspensionPower, &suspension._suspensionPowerDown}) {
        *bonus *= goldFactor;
    }
    // Frequencies are whole numbers, so the product is rounded up: 3 becomes 3.6 and then 4, 2
    // becomes 2.4 and then 3, and 0 stays 0.
    for (int* frequency : {&suspension._lineJoinFrequency, &suspension._distanceJoinFrequency}) {
        *frequency = toInt32(std::ceil(*frequency * goldFactor));
    }
    // The gold variant has its own level count, so a single level can add less than on the base
    // vehicle: MUSTANG gains 9 / 6 = 1.5 top speed a level, its gold variant 10.8 / 10 = 1.08.
    row.levels = {row.goldLevels, row.goldLevels, row.goldLevels, row.goldLevels, row.goldLevels};
    return row;
}

StatsRow statsOf(std::string_view vehicleID) {
    const StatsRow* base = findRow(statsTable, V::baseOf(vehicleID));
    if (!base) return anyOtherVehicle;
    return V::isGold(vehicleID) ? gilded(*base) : *base;
}

// Spreads the maximum evenly over the levels: 9 over 6 levels with 2 bought gives 3. A kind
// without levels gives 0 instead of dividing by zero.
double share(double maximum, int levels, int bought) {
    return levels == 0 ? 0 : maximum / levels * bought;
}

}  // namespace

VehicleStats& VehicleStats::getCachedVehicleStats(std::string_view vehicleID) {
    return cachedById<VehicleStats>(vehicleID, [&] {
        auto stats = getNewVehicleStats(vehicleID);
        // Switched on before the object is handed over, so the first caller already sees the
        // levels on record.
        stats->setAutomaticBonusUpdate(true);
        return stats;
    });
}

std::unique_ptr<VehicleStats> VehicleStats::getNewVehicleStats(std::string_view vehicleID) {
    const StatsRow row = statsOf(vehicleID);
    return std::make_unique<VehicleStats>(std::string(vehicleID), row.maxima, row.levels);
}

bool VehicleStats::hasOwnRow(std::string_view vehicleID) {
    return findRow(statsTable, V::baseOf(vehicleID)) != nullptr;
}

// No update is needed here: nothing is bought yet, and the bonuses start at 0 to match.
VehicleStats::VehicleStats(std::string vehicleID, const UpgradeMaxima& maxima, const UpgradeLevels& levels)
    : _vehicleID(std::move(vehicleID)), _maxima(maxima), _levels(levels) {}

void VehicleStats::setAutomaticBonusUpdate(bool follow) {
    // Stops when the setting is unchanged, so the listener is not added a second time or removed
    // when it was not there.
    if (std::exchange(_automaticBonusUpdate, follow) == follow) return;
    auto& changed = VehicleData::getCachedVehicleData(_vehicleID).onDataChanged_Sig;
    if (follow) {
        changed.add(this, &VehicleStats::updateAllStatsFromVehicleData);
        // Brings in the levels already on record, rather than waiting for the next change.
        updateAllStatsFromVehicleData();
    } else {
        // The bought levels and bonuses keep their last values after this.
        changed.remove(this);
    }
}

void VehicleStats::updateAllStatsFromVehicleData() {
    const VehicleData& record = VehicleData::getCachedVehicleData(_vehicleID);
    // Assigns all five counts as one value, so the bonuses are recomputed once rather than five
    // times. The calls must follow the field order of UpgradeLevels.
    change(_bought, {record.engineUpgrades(), record.tireFrictionUpgrades(), record.tankVolumeUpgrades(),
                     record.airRotationUpgrades(), record.suspensionUpgrades()});
}

int VehicleStats::maxUpgrades(int upgradeID) const {
    // This order must match the table of kinds behind indexOf(): TANK_VOLUME_UPGRADES has the
    // number 3 but the index 2.
    const std::array levels{_levels.engine, _levels.tireFriction, _levels.tankVolume, _levels.airRotation,
                            _levels.suspension};
    return levels[UpgradeConstants::indexOf(upgradeID)];
}

// Recomputes everything whichever field changed, so change() needs no knowledge of which bonus
// depends on which field.
void VehicleStats::updateBonuses() {
    updateEngineBonus();
    updateTireFrictionBonus();
    updateTankVolumeUpgrades();
    updateAirRotationUpgrades();
    updateSuspensionBonus();
}

void VehicleStats::updateEngineBonus() {
    _topSpeedBonus = share(_maxima.engine._topSpeedBonus, _levels.engine, _bought.engine);
    _accelerationBonus = share(_maxima.engine._accelerationBonus, _levels.engine, _bought.engine);
}

void VehicleStats::updateTireFrictionBonus() {
    _tireFrictionBonus = share(_maxima.tireFriction, _levels.tireFriction, _bought.tireFriction);
}

void VehicleStats::updateTankVolumeUpgrades() {
    _tankVolumeBonus = share(_maxima.tankVolume, _levels.tankVolume, _bought.tankVolume);
}

void VehicleStats::updateAirRotationUpgrades() {
    _airRotationBonus = share(_maxima.airRotation, _levels.airRotation, _bought.airRotation);
}

void VehicleStats::updateSuspensionBonus() {
    // All the suspension figures share one pair of level counts. The frequency bonuses may be
    // fractional although their maxima are whole: 3 over 6 levels with one bought gives 0.5.
    const auto bonus = [&](double maximum) { return share(maximum, _levels.suspension, _bought.suspension); };
    _lineJoinFrequencyBonus = bonus(_maxima.suspension._lineJoinFrequency);
    _distanceJoinFrequencyBonus = bonus(_maxima.suspension._distanceJoinFrequency);
    _gravityBonusOnGroundBonus = bonus(_maxima.suspension._gravityBonusOnGround);
    _suspensionPowerBonus = bonus(_maxima.suspension._suspensionPower);
    _suspensionPowerDownBonus = bonus(_maxima.suspension._suspensionPowerDown);
}

}  // namespace trx
