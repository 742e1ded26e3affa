#include "harness/DriveTrial.hpp"

#include <gtest/gtest.h>

// The game's balance rests on these figures; docs/physics.md tells where they come from.

namespace trx {
namespace {

struct Reference {
    const char* id;
    double mass;
    double rideHeight;
    double speed60;
    double speed300;

    friend void PrintTo(const Reference& reference, std::ostream* out) { *out << reference.id; }
};

constexpr Reference references[] = {
    {"MUSTANG", 29.4, 38.5, 202, 490}, {"MOTORBIKE", 21.7, 60.2, 218, 528},    {"BUGGY", 28.6, 23.4, 368, 521},
    {"ATV", 19.0, 34.7, 305, 604},     {"MONSTERTRUCK", 37.1, 82.0, 285, 921},
};
constexpr const char* grassHills = "lvl_06";

class DriveFeel : public testing::TestWithParam<Reference> {};

TEST_P(DriveFeel, OnFlatGroundMatchesTheReference) {
    const Reference& expected = GetParam();
    const auto result = DriveTrial{.vehicleID = expected.id, .driver = DriveTrial::Driver::Gas, .frames = 300}.run();
    EXPECT_NEAR(result.mass, expected.mass, 0.05);
    EXPECT_NEAR(result.rideHeight, expected.rideHeight, 3);
    EXPECT_NEAR(result.speed60.value(), expected.speed60, expected.speed60 * 0.15);
    EXPECT_NEAR(result.speed300.value(), expected.speed300, expected.speed300 * 0.15);
}

TEST_P(DriveFeel, ACarefulDriverGetsFarOnGrassHillsAndStaysInHisSeat) {
    for (const int fps : {60, 40, 30}) {
        for (const bool upgraded : {false, true}) {
            SCOPED_TRACE(testing::Message() << fps << " fps, upgraded " << upgraded);
            const auto result = DriveTrial{.vehicleID = GetParam().id,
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

INSTANTIATE_TEST_SUITE_P(, DriveFeel, testing::ValuesIn(references), [](const auto& info) { return info.param.id; });

TEST(DriveTrials, TheFirstCarReachesTheFirstCanWithLittleFuelLeft) {
    const auto result = DriveTrial{.vehicleID = "MUSTANG", .trackID = grassHills, .frames = 2000}.run();
    EXPECT_LT(result.fuelAtFirstCan.value(), 3);
    EXPECT_GT(result.fuelAtFirstCan.value(), 2.5);
}

TEST(DriveTrials, EveryVehicleBuildsSettlesAndDrives) {
    for (const std::string name :
         {"MUSTANG", "MOTORBIKE", "BUGGY", "ATV", "MONSTERTRUCK", "TRUCK", "TRAIN", "DRAGSTER", "TRACTOR"}) {
        for (const std::string& id : {name, name + "_GOLD"}) {
            const auto result = DriveTrial{.vehicleID = id, .frames = 200}.run();
            EXPECT_EQ(result.end, DriveTrial::End::Time) << id;
            EXPECT_GT(result.rideHeight, 20) << id;
            EXPECT_GT(result.metres, 3) << id;
            EXPECT_LT(result.jointError, 1) << id;
        }
    }
}

TEST(DriveTrials, RepeatBitForBitUpToTheCrash) {
    const DriveTrial trial{.vehicleID = "ATV", .trackID = grassHills, .driver = DriveTrial::Driver::Gas};
    const auto first = trial.run();
    const auto second = trial.run();  // with everything at other addresses
    EXPECT_EQ(first.end, DriveTrial::End::Crash);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.trajectory, second.trajectory);
    EXPECT_EQ(first.jointError, second.jointError);

    DriveTrial later = trial;
    later.frames = first.frames - 1;
    EXPECT_NE(later.run().trajectory, first.trajectory);  // the digest sees each frame
}

}  // namespace
}  // namespace trx
