// Every vehicle drives the same pedals over the first hills of Grass Hills, and the place and rotation of each of its
// parts at the end must equal the recording to the last bit. The drive tests allow for some slack; this one sees a
// motor, a spring or an upgrade figure changed by a tenth, and any change to the physics beneath them.
//
// After a change that is meant to move the vehicles, record anew from the repository's top folder:
//
//     cmake --build --preset check --target test_game_objects_vehicle
//     export TRUNDLAX_RECORD_REPLAY=tests/game/objects/vehicle/ReplayRecording.inc
//     build/check/test_game_objects_vehicle --gtest_filter='Replay.*'
//     unset TRUNDLAX_RECORD_REPLAY
//
// then build again, check that the test passes and commit the recording with the change, saying why it moved.
// docs/physics.md says the same.

#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "game/objects/vehicle/definitions/bodies/VehiclePartDefinitionWithShapes.hpp"
#include "game/objects/vehicle/parts/VehiclePartWithShapes.hpp"
#include "harness/VehicleBench.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace trx {
namespace {

struct RecordedPart {
    std::string id;
    double x, y, rotation;

    bool operator==(const RecordedPart&) const = default;
};

struct Recording {
    const char* vehicleID;
    bool upgraded;
    std::vector<RecordedPart> parts;
};

const Recording recordings[] = {
#include "ReplayRecording.inc"
};

// The pedals, held for so many frames each: resting, the gas up and over the first hills, coasting, the brake.
constexpr std::pair<int, int> pedals[] = {{0, 120}, {1, 240}, {0, 30}, {-1, 60}};

std::vector<RecordedPart> replay(const std::string& vehicleID, bool upgraded) {
    VehicleBench bench(LevelPresets::getLevelSettings(LevelPresets::LEVEL06)->terrainSettings());
    const auto upgrades = upgraded ? VehicleBench::everyUpgrade(vehicleID) : nullptr;
    bench.build(VehicleDefinitionBank::getInstance().getExistingVehicleDef(vehicleID), upgrades.get());
    for (const auto& [pedal, frames] : pedals) {
        bench.hold(pedal);
        bench.step(frames);
    }
    std::vector<RecordedPart> parts;
    for (const VehiclePartWithShapes* part : bench.vehicle().rig()->parts()) {
        const physics::Body& body = *part->body();
        parts.push_back({part->definition().objectID, body.position().x, body.position().y, body.rotation()});
    }
    return parts;
}

std::string describe(const RecordedPart& part) {
    return fmt::format("{} at ({:a}, {:a}) turned {:a}, about ({:.6f}, {:.6f}) and {:.6f}", part.id, part.x, part.y,
                       part.rotation, part.x, part.y, part.rotation);
}

/// Stock, every vehicle with a table of its own; a gold variant only drives as its base vehicle does. Upgraded, every
/// vehicle, since a gold variant's upgrades are worth more.
std::vector<std::pair<std::string, bool>> recordedCases() {
    std::vector<std::pair<std::string, bool>> cases;
    for (const bool upgraded : {false, true}) {
        for (const std::string& id : VehicleDefinitionBank::premadeIDs()) {
            if (upgraded || !VehiclePresets::isGold(id)) cases.emplace_back(id, upgraded);
        }
    }
    return cases;
}

void record(const char* file) {
    std::ofstream out(file);
    out << "// The end of each vehicle's replay; ReplayTest.cpp tells how it is recorded.\n"
           "// clang-format off\n";
    for (const auto& [id, upgraded] : recordedCases()) {
        out << fmt::format("{{\"{}\", {}, {{\n", id, upgraded);
        for (const RecordedPart& part : replay(id, upgraded)) {
            out << fmt::format("    {{\"{}\", {:a}, {:a}, {:a}}},\n", part.id, part.x, part.y, part.rotation);
        }
        out << "}},\n";
    }
    out << "// clang-format on\n";
    if (!out) FAIL() << "could not write " << file;
}

TEST(Replay, EveryVehicleEndsWhereItsRecordingDoesToTheLastBit) {
    if (const char* file = std::getenv("TRUNDLAX_RECORD_REPLAY")) {
        record(file);
        GTEST_SKIP() << "recorded into " << file << "; build again and run the test to check it";
    }
    std::map<std::pair<std::string, bool>, const Recording*> recorded;
    for (const Recording& recording : recordings) recorded[{recording.vehicleID, recording.upgraded}] = &recording;

    for (const auto& [id, upgraded] : recordedCases()) {
        SCOPED_TRACE(fmt::format("{}{}", id, upgraded ? " with every upgrade" : ""));
        const auto found = recorded.find({id, upgraded});
        ASSERT_NE(found, recorded.end()) << "no recording: record anew, as the top of this file says";
        const std::vector<RecordedPart>& expected = found->second->parts;
        recorded.erase(found);

        const std::vector<RecordedPart> parts = replay(id, upgraded);
        ASSERT_EQ(parts.size(), expected.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i], expected[i]) << "now " << describe(parts[i]) << "\nrecorded " << describe(expected[i]);
        }
    }
    for (const auto& [which, recording] : recorded) ADD_FAILURE() << "a recording of no vehicle: " << which.first;
}

TEST(Replay, AGoldVariantDrivesAsItsVehicleDoes) {
    for (const std::string& id : VehicleDefinitionBank::premadeIDs()) {
        if (!VehiclePresets::isGold(id)) continue;
        EXPECT_EQ(replay(id, false), replay(std::string(VehiclePresets::baseOf(id)), false)) << id;
    }
}

}  // namespace
}  // namespace trx
