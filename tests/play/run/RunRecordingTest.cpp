// What a run pays and shows, measured through the services that a run uses and read off the screen where the player
// reads it, must equal the recording: each track's course (gravity, grip, roughness, coin groups and their worth along
// the way, fuel cans and the readout of the next one, milestones and what they pay), the offer to continue either side
// of each step of its price, the turbo (charge, drain, what it does to the vehicle), how long the wreck is shown, and
// the HUD's readouts at their edges. CatalogueRecordingTest holds the prices of the catalogue, GenerationTest the
// outline of every hill.
//
// After a change that is meant to change what a run pays or shows, record anew from the repository's top folder:
//
//     cmake --build --preset check --target test_play_run
//     export TRUNDLAX_RECORD_RUN=tests/play/run/RunRecording.inc
//     build/check/test_play_run --gtest_filter='RunRecording.*'
//     unset TRUNDLAX_RECORD_RUN
//
// then build again, check that the test passes and commit the recording with the change, saying why it moved.

#include "game/gameData/UserData.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/levels/LevelSettings.hpp"
#include "game/gameSetup/turbo/TurboMode.hpp"
#include "game/level/LevelStats.hpp"
#include "game/level/run/Milestones.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/terrain/generation/QuarterCosineObjectGen.hpp"
#include "game/objects/terrain/generation/SectionChain.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "game/window/run/PayToContinueWindow.hpp"
#include "harness/VehicleBench.hpp"
#include "kelve/display/button/Button.hpp"
#include "platform/core/Numbers.hpp"
#include "play/run/RunFixture.hpp"
#include "support/Recording.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <numeric>
#include <set>

namespace trx {
namespace {

const Figure recording[] = {
#include "RunRecording.inc"
};

constexpr const char* howToRecord =
    "if the change is meant, record anew as the top of tests/play/run/RunRecordingTest.cpp says:\n"
    "    TRUNDLAX_RECORD_RUN=tests/play/run/RunRecording.inc build/check/test_play_run "
    "--gtest_filter='RunRecording.*'";

constexpr double courseMetres = 2000;
constexpr double canMetres = 3000;

/// Six figures: hills and prices hang on the last bit of a double, which the recording should not.
std::string rounded(double value) {
    return fmt::format("{:.6g}", value);
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator = ", ") {
    return parts.empty() ? "none" : fmt::format("{}", fmt::join(parts, separator));
}

/// Coins that lie close together, as the player meets them.
struct CoinGroup {
    double metre = 0;  ///< of its first coin, from the run's start
    std::vector<int> values;
    int worth() const { return std::accumulate(values.begin(), values.end(), 0); }
};

/// The ground that a run builds, with what the builder places on it, from x 0 to `metres` beyond the start.
struct Course {
    Course(const std::shared_ptr<const QuarterCosineTerrainSettings>& settings, double start, double metres)
        : chain(settings), objects(settings, {}, start) {
        chain.outlineTo(start + metres * unitsPerMetre);
        for (int index = 0; index < chain.size(); ++index) {
            if (settings->spawnCollectibles && index > 0) objects.basicObjectGen(chain[index]);  // as the run's ground
            for (const auto& object : chain[index].additionalObjects) {
                if (object->objectID == SectionObjectID::COIN_COLLECTIBLE) coins.push_back(object.get());
                if (object->objectID == SectionObjectID::FUEL_COLLECTIBLE) cans.push_back(object.get());
            }
        }
    }

    SectionChain chain;
    QuarterCosineObjectGen objects;
    std::vector<const SectionObjectDefinition*> coins;
    std::vector<const SectionObjectDefinition*> cans;
};

/// Coins further apart than two columns of one group begin a new group.
constexpr int coinGroupGap = 200;

std::vector<CoinGroup> groupsOf(const std::vector<const SectionObjectDefinition*>& coins, double start) {
    std::vector<CoinGroup> groups;
    int lastX = 0;
    for (const SectionObjectDefinition* coin : coins) {
        if (groups.empty() || coin->x - lastX > coinGroupGap) {
            groups.push_back({.metre = (coin->x - start) / unitsPerMetre});
        }
        groups.back().values.push_back(coin->extraInt);
        lastX = coin->x;
    }
    return groups;
}

std::string milestonesOf(const std::vector<RecordDef>& list, double storedBestMetres, double fromMetres,
                         double toMetres) {
    Milestones milestones(list, storedBestMetres * unitsPerMetre);
    Owner listener;
    std::vector<std::string> paid;
    milestones.passed.add(&listener, [&](int at, int coins) {
        if (at >= fromMetres * unitsPerMetre)
            paid.push_back(fmt::format("{} m pays {}", LevelStats::wholeMeters(at), coins));
    });
    milestones.recordBeaten.add(&listener, [&] { paid.push_back("a new record"); });
    // As a run reads the distance, every fourth frame, at about a metre a frame.
    for (int distance = 0; distance <= toMetres * unitsPerMetre; distance += 400) milestones.reach(distance);
    return joined(paid);
}

void presentCourse(const LevelSettings& track, double start, std::vector<Figure>& figures) {
    const std::string subject = "track " + track.ID;
    const auto add = [&](std::string item, std::string value) {
        figures.push_back({subject, std::move(item), std::move(value)});
    };
    const auto settings = track.terrainSettings();
    add("gravity", number(settings->woldGravityY));
    add("the ground's grip at rest, sliding and rolling",
        fmt::format("{}, {}, {}", number(settings->terrainStaticFriction), number(settings->terrainDynamicFriction),
                    number(settings->terrainRollingFriction)));

    Course course(settings, start, std::max(courseMetres, canMetres));
    for (const double metre : {0., 100., 250., 500., 1000., 1500., 2000.}) {
        const double x = start + metre * unitsPerMetre;
        for (int index = 0; index < course.chain.size(); ++index) {
            const SectionDescriptor& section = course.chain[index];
            if (section.startX <= x && x < section.endX) {
                add(fmt::format("roughness of the ground at {} m", metre), rounded(section.roughness));
                break;
            }
        }
    }

    const std::vector<CoinGroup> groups = groupsOf(course.coins, start);
    std::vector<std::string> firstGroups;
    for (const CoinGroup& group : groups) {
        if (firstGroups.size() < 8) firstGroups.push_back(rounded(group.metre));
    }
    add("coin groups, the metres where the first eight begin", joined(firstGroups));
    for (const auto& [from, to] : {std::pair{0., 250.}, {250., 500.}, {500., 1000.}, {1000., 1500.}, {1500., 2000.}}) {
        int count = 0, coins = 0, worth = 0;
        for (const CoinGroup& group : groups) {
            if (group.metre < from || group.metre >= to) continue;
            ++count;
            coins += std::ssize(group.values);
            worth += group.worth();
        }
        add(fmt::format("coin groups from {} to {} m", from, to),
            fmt::format("{} groups of {} coins in all, worth {}", count, coins, worth));
    }
    for (const double metre : {0., 1000., 1900.}) {
        const auto group = std::ranges::find_if(groups, [&](const CoinGroup& g) { return g.metre >= metre; });
        if (group == groups.end()) continue;
        std::vector<std::string> values;
        for (const int value : group->values) values.push_back(std::to_string(value));
        add(fmt::format("the coins of the first group from {} m", metre), joined(values, " "));
    }

    std::vector<std::string> cans;
    std::set<std::string> fuel;
    for (const SectionObjectDefinition* can : course.cans) {
        const double metre = (can->x - start) / unitsPerMetre;
        if (metre > canMetres) break;
        cans.push_back(rounded(metre));
        fuel.insert(number(can->extraNumber));
    }
    add(fmt::format("fuel cans, the metres where they stand up to {} m", canMetres), joined(cans));
    add("fuel in a can", joined({fuel.begin(), fuel.end()}));
    QuarterCosineObjectGen atTheStart(settings, {}, start);
    add("the next can's distance in whole metres at the start",
        std::to_string(LevelStats::wholeMeters(atTheStart.getNextGassPositionX(toInt32(start)))));

    const auto& list = settings->tGen_recordPositions;
    add("milestones of a first run to 1000 m", milestonesOf(list, 0, 0, 1000));
    add("milestones of a first run from 1000 m to 3000 m", milestonesOf(list, 0, 1000, 3000));
    add("milestones of a run to 1000 m after a best of 450 m", milestonesOf(list, 450, 0, 1000));
    add("a run that ends beyond this x offers a continue", number(settings->tGen_payToContinueDistance));
}

class RunRecording : public RunFixture {
protected:
    void presentContinueOffers();
    void presentTurbo();
    void presentWrecks();
    void presentHud();

    void add(std::string subject, std::string item, std::string value) {
        figures.push_back({std::move(subject), std::move(item), std::move(value)});
    }
    std::string shownTexts(const std::vector<std::string>& texts) const { return joined(texts, " | "); }

    std::vector<Figure> figures;
};

void RunRecording::presentContinueOffers() {
    startGame(10);
    for (const int continuesUsed : {4, 5}) {
        for (const int x : {30001, 59999, 60000, 89999, 90000, 119999, 120000}) {
            if (continuesUsed == 4 && x != 120000) continue;
            UserData::current().setPayToContinueUsed(continuesUsed);
            run().openExternalWindow(make<PayToContinueWindow>("dm", x % 2 == 0, x));
            game.untilWindow("PayToContinueWindow");
            add("the offer to continue",
                fmt::format("after {} continues, for a run that ended at x {} ({} m)", continuesUsed, x,
                            LevelStats::wholeMeters(x - stats().startingDistance)),
                shownTexts(windowTexts()));
            run().closeExternalWindow();
            game.untilWindow("");
            game.wait();
        }
    }
}

void RunRecording::presentTurbo() {
    startGame(6);
    const std::string subject = "the turbo";
    TurboMode& turbo = run().turboMode();
    const auto button = [&] { return game.findButton("turboBtn") ? "its button shown" : "no button"; };
    const double before = turbo._currentBonus;
    game.wait(600);
    add(subject, "charge from 600 frames of driving with no stunt",
        fmt::format("{} of {}, {}", rounded(turbo._currentBonus - before), TurboMode::BONUS_NEED, button()));

    turbo._currentBonus = TurboMode::BONUS_NEED - 100;
    int frames = 0;
    while (!turbo._isReadyToUse && frames < 10000) {
        game.wait();
        ++frames;
    }
    add(subject, "frames of driving from 100 short of full to ready",
        fmt::format("{}, the gauge at {}, {}", frames, number(turbo.level()), button()));

    const VehicleTuning untuned = vehicle().tuning();
    game.press("turboBtn");
    const VehicleTuning& tuned = vehicle().tuning();
    const auto factor = [](const TunedValue& with, const TunedValue& without) {
        return rounded(with.of(1) / without.of(1));
    };
    add(subject, "what it does to the vehicle",
        fmt::format("top speed x{}, acceleration x{}, air rotation x{}, tire friction x{}, ground push x{}, "
                    "landing push x{} and its decay x{}",
                    factor(tuned.topSpeed, untuned.topSpeed), factor(tuned.acceleration, untuned.acceleration),
                    factor(tuned.airRotation, untuned.airRotation), factor(tuned.tireFriction, untuned.tireFriction),
                    factor(tuned.groundPush, untuned.groundPush), factor(tuned.landingPush, untuned.landingPush),
                    factor(tuned.landingPushDecay, untuned.landingPushDecay)));
    frames = 0;
    std::string halfway;
    while (turbo._isActivated && frames < 10000) {
        game.wait();
        if (++frames == 150) halfway = rounded(turbo.level());
    }
    add(subject, "frames from the end of the press that fires it until it has run out",
        fmt::format("{}, the gauge at {} 150 frames in", frames, halfway));
    add(subject, "after it has run",
        fmt::format("charge {}, {}, the vehicle's top speed x{}", number(turbo._currentBonus), button(),
                    factor(vehicle().tuning().topSpeed, untuned.topSpeed)));

    // What that makes of a drive: from rest on flat ground, three simulated seconds with the gas held.
    VehicleBench bench;
    const auto definition =
        VehicleDefinitionBank::getInstance().getExistingVehicleDef(PlayerData::current().currentVehicleID());
    std::vector<std::string> driven;
    for (const bool on : {false, true}) {
        bench.build(definition);
        bench.vehicle()._turboMode(on);
        bench.hold(1);
        bench.step(180);
        driven.push_back(
            fmt::format("{} m {}", LevelStats::wholeMeters(bench.vehicle().objectPosition().x - VehicleBench::spawn.x),
                        on ? "with the turbo" : "without"));
    }
    add(subject, "metres driven from rest on flat ground in 3 s with the gas held", joined(driven));
}

void RunRecording::presentWrecks() {
    const auto framesUntilAWindow = [&] {
        crash();
        int frames = 0;
        while (game.windowName().empty() && frames < 1000) {
            game.wait();
            ++frames;
        }
        return fmt::format("{} frames ({} s), then the {}", frames, rounded(frames / 60.0), game.windowName());
    };
    startGame(1);
    add("the wreck", "shown after the head hits the ground in a first run", framesUntilAWindow());
    game.restart();
    startGame(10);
    carryTo(stats().startingDistance + 40000);
    add("the wreck", "shown after the head hits the ground 400 m out in a tenth run", framesUntilAWindow());
}

void RunRecording::presentHud() {
    startGame(6);
    const std::string subject = "the run's HUD";
    add(subject, "at the start of a sixth run", shownTexts(hudTexts()));

    // The readout of the next can, either side of where it is first shown.
    const double canX = x() + run().terrain()->getNextGassPositionX(toInt32(x()));
    for (const double metres : {71.5, 70.5}) {
        run().moveVehicle(canX - metres * unitsPerMetre, vehicle().objectPosition().y - 300);
        game.wait(4);
        add(subject, fmt::format("{} m before the first can", metres), shownTexts(hudTexts()));
    }
    game.wait(60);
    carryTo(stats().startingDistance + 20300);
    game.wait(8);
    add(subject, "just past the first milestone", shownTexts(hudTexts()));

    FuelTank& tank = vehicle().fuelTank();
    for (const double share : {0.28, 0.27}) {
        tank.fill(tank.maxVolume());
        tank.consumeFuel(tank.maxVolume() * (1 - share) + 1e-9);
        game.wait(4);
        add(subject, fmt::format("with {} of the tank left", share), shownTexts(hudTexts()));
    }
}

TEST_F(RunRecording, WhatARunPaysAndShowsIsAsRecorded) {
    startGame(1);
    const double start = stats().startingDistance;
    for (const LevelSettings* track : LevelPresets::getAllLevels()) presentCourse(*track, start, figures);
    // Each part sets up what it depends on, but for the track's best: the HUD's part needs none, so it comes first.
    game.restart();
    presentHud();
    game.restart();
    presentContinueOffers();
    game.restart();
    presentTurbo();
    game.restart();
    presentWrecks();

    if (const char* file = std::getenv("TRUNDLAX_RECORD_RUN")) {
        writeRecording(file, "What a run pays and shows; RunRecordingTest.cpp tells how it is recorded.", figures);
        GTEST_SKIP() << "recorded into " << file << "; build again and run the test to check it";
    }
    expectAsRecorded(figures, recording, howToRecord);
}

}  // namespace
}  // namespace trx
