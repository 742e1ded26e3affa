/*
 * Runs whole drive trials and compares their results with fixed figures or with each other. The
 * parameterised tests run for each vehicle on offer that isn't gold, and such a vehicle needs a
 * row in the reference table. The plain tests cover the premade vehicles, the way to the first can
 * and repeatability. Some results are optional and read with value(), which throws if the trial
 * ended before the figure was taken.
 */
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "harness/DriveTrial.hpp"

#include <gtest/gtest.h>

#include <algorithm>

// The game's balance rests on these figures; docs/physics.md tells where they come from.

namespace trx {
namespace {

struct Reference {
    std::string_view id;
    double mass;
    double rideHeight;
    double speed60;
    double speed300;
};

constexpr Reference references[] = {
    {"MUSTANG", 29.4, 38.5, 202, 490}, {"MOTORBIKE", 21.7, 60.2, 218, 528},    {"BUGGY", 28.6, 23.4, 368, 521},
    {"ATV", 19.0, 34.7, 305, 604},     {"MONSTERTRUCK", 37.1, 82.0, 285, 921},
};
constexpr const char* grassHills = "lvl_06";

/// The catalogue's offer. A gold variant drives exactly as its vehicle does (ReplayTest), so it needs no figures.
std::vector<std::string> vehiclesOnOffer() {
    std::vector<std::string> ids;
    for (const std::string& id : VehiclePresets::list()) {
        if (!VehiclePresets::isGold(id)) ids.push_back(id);
    }
    return ids;
}

class DriveFeel : public testing::TestWithParam<std::string> {
protected:
    const Reference& expected() const {
        const auto* found = std::ranges::find(references, GetParam(), &Reference::id);
        // Throwing makes a vehicle that joins the offer without a row fail its test, where
        // dereferencing the end iterator would be undefined.
        if (found == std::end(references)) throw std::logic_error(GetParam() + " has no reference figures");
        return *found;
    }
};

TEST_P(DriveFeel, OnFlatGroundMatchesTheReference) {
    const Reference& expected = this->expected();
    const auto result = DriveTrial{.vehicleID = GetParam(), .driver = DriveTrial::Driver::Gas, .frames = 300}.run();
    EXPECT_NEAR(result.mass, expected.mass, 0.05);
    EXPECT_NEAR(result.rideHeight, expected.rideHeight, 3);
    // For the MUSTANG, 15 % of 202 is 30.3, so speeds from 171.7 to 232.3 pass.
    EXPECT_NEAR(result.speed60.value(), expected.speed60, expected.speed60 * 0.15);
    EXPECT_NEAR(result.speed300.value(), expected.speed300, expected.speed300 * 0.15);
}

TEST_P(DriveFeel, ACarefulDriverGetsFarOnGrassHillsAndStaysInHisSeat) {
    // A vehicle makes six runs of 45 seconds whatever the frame rate: 45 * 60 = 2700 frames, but
    // 45 * 30 = 1350. The joint limit holds for all six, the distance just for the run at 60 fps
    // without upgrades.
    for (const int fps : {60, 40, 30}) {
        for (const bool upgraded : {false, true}) {
            SCOPED_TRACE(testing::Message() << fps << " fps, upgraded " << upgraded);
            const auto result = DriveTrial{.vehicleID = GetParam(),
                                           .trackID = grassHills,
                                           .upgraded = upgraded,
                                           .frames = 45 * fps,
                                           .fps = fps}
                                    .run();
            EXPECT_LT(result.jointError, upgraded ? 10 : 4);
            if (fps == 60 && !upgraded) {
                EXPECT_GT(result.metres, 150);
            }
        }
    }
}

// The ID becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
// digits and underscores. The list is fetched when the tests are registered, before a fixture is
// set up.
INSTANTIATE_TEST_SUITE_P(, DriveFeel, testing::ValuesIn(vehiclesOnOffer()),
                         [](const auto& info) { return info.param; });

TEST(DriveTrials, TheFirstCarReachesTheFirstCanWithLittleFuelLeft) {
    const auto result = DriveTrial{.vehicleID = "MUSTANG", .trackID = grassHills, .frames = 2000}.run();
    EXPECT_LT(result.fuelAtFirstCan.value(), 3);
    EXPECT_GT(result.fuelAtFirstCan.value(), 2.5);
}

TEST(DriveTrials, EveryVehicleBuildsSettlesAndDrives) {
    for (const std::string& id : VehicleDefinitionBank::premadeIDs()) {
        const auto result = DriveTrial{.vehicleID = id, .frames = 200}.run();
        EXPECT_EQ(result.end, DriveTrial::End::Time) << id;
        EXPECT_GT(result.rideHeight, 20) << id;
        EXPECT_GT(result.metres, 3) << id;
        EXPECT_LT(result.jointError, 1) << id;
    }
}

TEST(DriveTrials, RepeatBitForBitUpToTheCrash) {
    const DriveTrial trial{.vehicleID = "ATV", .trackID = grassHills, .driver = DriveTrial::Driver::Gas};
    const auto first = trial.run();
    const auto second = trial.run();  // with everything at other addresses
    EXPECT_EQ(first.end, DriveTrial::End::Crash);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.trajectory, second.trajectory);
    // The doubles are compared exactly on purpose: a tolerance would hide a run that has begun to
    // drift.
    EXPECT_EQ(first.jointError, second.jointError);

    DriveTrial later = trial;
    later.frames = first.frames - 1;
    EXPECT_NE(later.run().trajectory, first.trajectory);  // the digest sees each frame
}

}  // namespace
}  // namespace trx
