/*
 * Feeds distances and vehicle poses to the rules of a run and checks what they announce and when.
 * Milestones and stunts are read back as a log of their signals, the empty tank as the first frame
 * at which the vehicle is given up. The expected values pin the exact frame or distance at which a
 * rule switches.
 */
#include "game/level/run/EmptyTankWatch.hpp"
#include "game/level/run/Milestones.hpp"
#include "game/level/run/StuntJudge.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace trx {
namespace {

std::string announcements(double storedBest, std::initializer_list<int> distances) {
    Milestones milestones({{20000, 2000}, {40000, 3000}}, storedBest);
    Owner listener;
    std::string log;
    milestones.passed.add(&listener, [&](int at, int coins) { log += fmt::format("{}m:{} ", at / 100, coins); });
    milestones.recordBeaten.add(&listener, [&] { log += "record "; });
    for (const int distance : distances) milestones.reach(distance);
    return log + fmt::format("next {}m", milestones.next() / 100);
}

TEST(Milestones, PayOnlyBeyondTheStoredBest) {
    // A milestone has to be passed, not just reached: 20000 pays nothing, 20001 does.
    EXPECT_EQ(announcements(0, {20000}), "next 200m");
    // Past the end of the list its last distance step and reward repeat, so 40000 + 20000 pays
    // 3000 at 600m. Falling back to 100 pays nothing twice.
    EXPECT_EQ(announcements(0, {20001, 100, 20002, 40001, 60001}), "200m:2000 400m:3000 600m:3000 next 800m");
    // The first call pays the one milestone that was due and moves on to 800m, so the second call
    // finds nothing to pay.
    EXPECT_EQ(announcements(0, {70000, 70001}), "200m:2000 next 800m") << "skipped ones are lost";
    // The best of 5000 is already beaten at 6000, yet the record is told only after the 200m
    // payment.
    EXPECT_EQ(announcements(5000, {6000, 20001, 20002}), "200m:2000 record next 400m");
    EXPECT_EQ(announcements(45000, {20001, 40001, 45001, 60001}), "record 600m:3000 next 800m");
}

TEST(EmptyTankWatch, GivesUpOnAVehicleThatStandsRollsBackOrIsTooFar) {
    const auto framesUntilHopeless = [](double toCan, double speed) {
        EmptyTankWatch watch;
        for (int frame = 1; frame * speed < toCan; ++frame) {
            if (watch.isHopeless(frame * speed, toCan - frame * speed)) return frame;
        }
        // Frames count from 1, so 0 is free to mean that the can was reached without giving up.
        return 0;
    };
    EXPECT_EQ(framesUntilHopeless(2600, 5), 1);
    EXPECT_EQ(framesUntilHopeless(2400, 5), 0);
    // A crawl of 0.9 per frame does not count as progress and is given up at the same frame as
    // rolling back.
    EXPECT_EQ(framesUntilHopeless(1000, 0.9), 47);
    EXPECT_EQ(framesUntilHopeless(1000, -3), 47);
}

class StuntJudgeTest : public testing::Test, public Owner {
protected:
    StuntJudgeTest() {
        judge.paid.add(this, [this](const StuntPayment& stunt) {
            log += fmt::format("{}x {} +{} charge {}; ", stunt.count, stunt.name, stunt.coins, stunt.turboCharge);
        });
        judge.ended.add(this, [this] { log += "end; "; });
        judge.update({.rotation = rotation});
        hold(10, {.frontTouches = true, .rearTouches = true});
    }

    std::string hold(int frames, VehiclePose pose, double spin = 0) {
        log.clear();
        for (int frame = 0; frame < frames; ++frame) {
            // The rotation carries over from one hold to the next, so spins add up across poses.
            pose.rotation = rotation += spin;
            judge.update(pose);
        }
        return log;
    }

    StuntJudge judge;
    std::string log;
    double rotation = 0.1;
};

TEST_F(StuntJudgeTest, TakeOffCountsFromTheFourthFrameAndLandingFromTheFifth) {
    EXPECT_EQ(hold(43, {}), "");
    // Three frames pass before the take-off counts, then the air series needs its 41: 3 + 41 = 44.
    EXPECT_EQ(hold(1, {}), "1x AIR +10 charge 20; ");
    EXPECT_EQ(hold(4, {.rearTouches = true}), "");
    EXPECT_EQ(hold(1, {.rearTouches = true}), "end; ");
    // The fifth landing frame was already the first of the wheelie, so 40 more complete its 41.
    // Changing wheels costs four frames first: 4 + 41 = 45.
    EXPECT_EQ(hold(40, {.rearTouches = true}), "1x rear wheelie +10 charge 10; ");
    EXPECT_EQ(hold(45, {.frontTouches = true}), "end; 1x front wheel +10 charge 10; ");
}

TEST_F(StuntJudgeTest, AFlipMayEndOnOneWheelButAWreckEarnsNothing) {
    hold(5, {});
    // 15 * -0.2 turns the vehicle from 0.1 to -2.9 rad, past two quadrant borders. The next 15
    // frames reach -5.9 and pass the other two, although the rear wheel has long counted as
    // landed.
    EXPECT_EQ(hold(15, {}, -0.2), "");
    EXPECT_EQ(hold(15, {.rearTouches = true}, -0.2), "1x back flip +500 charge 500; ");
    EXPECT_EQ(hold(200, {.broken = true}, -0.2), "end; ");
}

}  // namespace
}  // namespace trx
