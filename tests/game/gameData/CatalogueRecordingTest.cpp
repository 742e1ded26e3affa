// What a player meets of the catalogue, read from the services that the garage, the pickers and the buy windows read,
// must equal the recording: each vehicle's price, tank and fuel burnt as it is built, and what each level of each of
// its upgrades costs and gives it; each track's and driver's name and price, whichever starter the player had; the
// bonuses that each driver holds to begin with; and where each driver level begins. The whole-game tests hold what a
// scripted run goes through, and ReplayTest how the vehicles move; this holds the rest.
//
// After a change that is meant to change what players meet, record anew from the repository's top folder:
//
//     cmake --build --preset check --target test_game_gameData
//     export TRUNDLAX_RECORD_CATALOGUE=tests/game/gameData/CatalogueRecording.inc
//     build/check/test_game_gameData --gtest_filter='CatalogueRecording.*'
//     unset TRUNDLAX_RECORD_CATALOGUE
//
// then build again, check that the test passes and commit the recording with the change, saying why it moved.

#include "game/gameData/DriverData.hpp"
#include "game/gameData/GlobalDataPropIDs.hpp"
#include "game/gameData/PlayerProgress.hpp"
#include "game/gameData/VehicleData.hpp"
#include "game/gameSetup/drivers/Driver.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/levels/LevelSettings.hpp"
#include "game/gameSetup/vehicles/UpgradeConstants.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/gameSetup/vehicles/VehicleProperties.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "game/window/Purchase.hpp"
#include "harness/VehicleBench.hpp"
#include "kelve/utils/Utils.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/storage/Stores.hpp"
#include "support/Recording.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace trx {
namespace {

const Figure recording[] = {
#include "CatalogueRecording.inc"
};

constexpr const char* howToRecord =
    "if the change is meant, record anew as the top of tests/game/gameData/CatalogueRecordingTest.cpp says:\n"
    "    TRUNDLAX_RECORD_CATALOGUE=tests/game/gameData/CatalogueRecording.inc build/check/test_game_gameData "
    "--gtest_filter='CatalogueRecording.*'";

std::string shown(Price price) {
    if (price.amount == 0) return "free";
    return fmt::format("{} {}{}", price.amount, price.inGems ? "gem" : "coin", price.amount == 1 ? "" : "s");
}

std::string kindName(int upgradeID) {
    switch (upgradeID) {
        case UpgradeConstants::ENGINE_UPGRADES: return "engine";
        case UpgradeConstants::TIRE_FRICTION_UPGRADES: return "tire friction";
        case UpgradeConstants::TANK_VOLUME_UPGRADES: return "tank volume";
        case UpgradeConstants::AIR_ROTATION_UPGRADES: return "air rotation";
        case UpgradeConstants::SUSPENSION_UPGRADES: return "suspension";
        default: return UpgradeConstants::getUpgradeStringID(upgradeID);
    }
}

/// What the upgrades give the vehicle as it was built, leaving out what they leave as it is.
std::string gains(const Vehicle& vehicle, double stockTank) {
    const VehicleTuning& tuning = vehicle.tuning();
    std::vector<std::string> gained;
    const auto gain = [&](const char* what, const TunedValue& tuned) {
        if (tuned.upgrade != 0) gained.push_back(fmt::format("{} +{}", what, number(tuned.upgrade)));
    };
    gain("top speed", tuning.topSpeed);
    gain("acceleration", tuning.acceleration);
    gain("tire friction", tuning.tireFriction);
    gain("air rotation", tuning.airRotation);
    gain("ground push", tuning.groundPush);
    gain("landing push", tuning.landingPush);
    gain("landing push decay", tuning.landingPushDecay);
    gain("line joint frequency", tuning.lineFrequency);
    gain("distance joint frequency", tuning.distanceFrequency);
    if (const double tank = vehicle.fuelTank().maxVolume(); tank != stockTank) {
        gained.push_back("a tank of " + number(tank));
    }
    return gained.empty() ? "nothing" : fmt::format("{}", fmt::join(gained, ", "));
}

/// Burnt in a simulated second with the pedal held, as a run burns it. Read back from a full tank, whose volume
/// rounds it, so to twelve figures.
std::string burnt(VehicleBench& bench, int pedal) {
    bench.hold(pedal);
    bench.step();  // the vehicle takes the pedal up in its update
    FuelTank& tank = bench.vehicle().fuelTank();
    tank.fillUp();
    bench.vehicle().consumeFuel(1);
    if (tank.isEmpty()) return "a whole tank";
    return fmt::format("{:.12g}", tank.maxVolume() - tank.fuel());
}

void presentVehicle(const std::string& id, std::vector<Figure>& figures) {
    const std::string subject = "vehicle " + id;
    const auto add = [&](std::string item, std::string value) {
        figures.push_back({subject, std::move(item), std::move(value)});
    };
    if (const VehicleProperties* vehicle = VehiclePresets::getVehicleProperties(id)) {
        add("name", vehicle->name);
        add("price", shown(Price::coins(vehicle->coinPrice)));  // as the picker and the buy window have it
    } else {
        add("price", "none: it is not in the catalogue");
    }
    const auto definition = VehicleDefinitionBank::getInstance().getExistingVehicleDef(id);
    if (!definition) return add("table", "none");

    VehicleBench bench;
    bench.build(definition);
    const double stockTank = bench.vehicle().fuelTank().maxVolume();
    add("tank", number(stockTank));
    add("fuel burnt a simulated second with the gas held", burnt(bench, 1));
    add("fuel burnt a simulated second with no pedal held", burnt(bench, 0));

    // As the garage and a run build it: the levels bought go into the vehicle's record, which its stats follow.
    VehicleData& record = VehicleData::getCachedVehicleData(id);
    const VehicleStats& stats = VehicleStats::getCachedVehicleStats(id);
    for (int kind = 1; kind <= UpgradeConstants::kindCount; ++kind) {
        const std::string upgrade = kindName(kind) + " upgrade";
        const int levels = stats.maxUpgrades(kind);
        if (levels <= 0) {
            add(upgrade, "none on offer");
            continue;
        }
        std::vector<int> prices;  // as the upgrade window asks for the next one
        for (int bought = 0; bought < levels; ++bought) {
            prices.push_back(UpgradeConstants::getUpgradePrice(kind, bought, id));
        }
        add(upgrade + ", the price of each level", fmt::format("{}", fmt::join(prices, " ")));
        for (const int bought : {1, levels}) {
            record.setUpgrades(kind, bought);
            bench.build(definition, &stats);
            add(upgrade + (bought == 1 ? ", one level bought" : ", every level bought"),
                gains(bench.vehicle(), stockTank));
        }
        record.setUpgrades(kind, 0);
    }
}

/// Every vehicle of the catalogue and every vehicle with a table.
std::vector<std::string> vehicleIDs() {
    std::vector<std::string> ids;
    for (const VehicleProperties* vehicle : VehiclePresets::getCachedVehiclesInArray())
        ids.push_back(vehicle->vehicleID);
    for (const std::string& id : VehicleDefinitionBank::premadeIDs()) {
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

/// A player whose first driver, the one that came free, was that one.
void startAPlayerWhoStartedWith(std::string_view starter) {
    endSingletons();
    Utils::mergeObjectProperties(Stores::getInstance().data("ZMB.default._gd"),
                                 Value::map({{GlobalDataPropIDs::DEFAULT_PLAYER, starter}}));
    startPlayerProgress();
}

void presentDrivers(std::vector<Figure>& figures) {
    // The starters' prices depend on which of them the player had first.
    std::map<std::string, std::vector<Figure>> starterPrices;
    for (const char* starter : DriverPresets::randomChoose) {
        if (starter == std::string_view(DriverPresets::MAX)) continue;
        startAPlayerWhoStartedWith(starter);
        for (const char* id : DriverPresets::randomChoose) {
            starterPrices[id].push_back({"driver " + std::string(id),
                                         fmt::format("price for a player who started with {}", starter),
                                         shown(Price::of(*DriverPresets::getDriver(id)))});
        }
    }
    startAPlayerWhoStartedWith(DriverPresets::MAX);
    for (const std::string& id : DriverPresets::list()) {
        const std::string subject = "driver " + id;
        const Driver& driver = *DriverPresets::getDriver(id);
        figures.push_back({subject, "name", driver.name});
        // As the picker and the buy window have it.
        const bool starter = starterPrices.contains(id);
        figures.push_back(
            {subject, starter ? "price for a player who started with dm" : "price", shown(Price::of(driver))});
        // As the bonus row shows them.
        std::vector<std::string> slots;
        for (const std::string& bonus : DriverData::getCachedDriverData(id).getAllBonuses()) {
            slots.push_back(bonus.empty() ? "a free slot" : bonus);
        }
        figures.push_back({subject, "bonuses to begin with", fmt::format("{}", fmt::join(slots, ", "))});
        for (Figure& price : starterPrices[id]) figures.push_back(std::move(price));
    }
}

void presentLevels(std::vector<Figure>& figures) {
    for (int total = 0;;) {
        const ExperienceLevelData& level = DriverExperienceFunction::_getLevel(total);
        figures.push_back({"driver levels", fmt::format("level {}", level.level()),
                           fmt::format("from {} up to {} experience", level.minXP(), level.maxXP())});
        if (level.maxXP() <= total || DriverExperienceFunction::_getLevel(level.maxXP()).level() == level.level()) {
            break;
        }
        total = level.maxXP();
    }
}

std::vector<Figure> presented() {
    std::vector<Figure> figures;
    for (const std::string& id : vehicleIDs()) presentVehicle(id, figures);
    for (const LevelSettings* track : LevelPresets::getAllLevels()) {
        const std::string subject = "track " + track->ID;
        figures.push_back({subject, "name", track->name});
        figures.push_back({subject, "price", shown(Price::coins(track->coinPrice))});
    }
    presentDrivers(figures);
    presentLevels(figures);
    return figures;
}

TEST(CatalogueRecording, WhatPlayersMeetIsAsRecorded) {
    if (const char* file = std::getenv("TRUNDLAX_RECORD_CATALOGUE")) {
        writeRecording(file, "What players meet of the catalogue; CatalogueRecordingTest.cpp tells how it is recorded.",
                       presented());
        GTEST_SKIP() << "recorded into " << file << "; build again and run the test to check it";
    }
    expectAsRecorded(presented(), recording, howToRecord);
}

}  // namespace
}  // namespace trx
