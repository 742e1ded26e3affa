/*
 * Drives the stunt counters and the turbo charge one update at a time and compares what they
 * signal with a short log text. The helpers subscribe to the signals, run a series from start to
 * end and return the log, so one string checks order, frame, coins and totals together. No clock
 * is involved: one update call stands for one frame.
 */
#include "game/gameSetup/combo/Combo.hpp"
#include "game/gameSetup/combo/RotationCombo.hpp"
#include "game/gameSetup/turbo/TurboMode.hpp"
#include "platform/core/Numbers.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace trx {
namespace {

/// What a combo says over so many frames, as "frame:coins" for each step and "=count/total" at the end.
std::string payments(Combo& combo, int frames) {
    // The combo outlives this call while the lambdas refer to log and frame, so the subscriptions
    // have to end with this local owner.
    Owner listener;
    std::string log;
    int frame = 0;
    combo.SIGNAL_START.add(&listener, [&](int, int coins) { log += fmt::format("{}:{}", frame, coins); });
    combo.SIGNAL_UPDATE.add(&listener, [&](int, int coins, int) { log += fmt::format(" {}:{}", frame, coins); });
    combo.SIGNAL_END.add(&listener, [&](int count, int total) { log += fmt::format(" ={}/{}", count, total); });
    combo._startCombo();
    for (frame = 1; frame <= frames; ++frame) combo._updateCombo();
    combo._endCombo();
    return log;
}

TEST(Combo, PaysItsStepsAndStartsAfresh) {
    AirCombo air;
    // The first step falls on update 41, and a shorter series signals nothing, not even an end.
    // Further steps follow 25 updates apart up to the sixth at 166: 10 + 20 + 4 * 30 = 150.
    EXPECT_EQ(payments(air, 40), "");
    EXPECT_EQ(payments(air, 41), "41:10 =1/10");
    EXPECT_EQ(payments(air, 400), "41:10 66:20 91:30 116:30 141:30 166:30 =6/150");
    WheelBackCombo wheelie;
    EXPECT_EQ(payments(wheelie, 200), "41:10 51:10 61:10 71:10 81:10 91:10 =6/60");
    // Without the limit the steps run on past the sixth: 41 + 7 * 10 = 111 is the eighth.
    wheelie._maxComboLimit = false;
    EXPECT_EQ(payments(wheelie, 111), "41:10 51:10 61:10 71:10 81:10 91:10 101:10 111:10 =8/80");
}

/// What the flip counter says while the vehicle turns to each of these angles, given in turns.
std::string flips(std::initializer_list<double> turns) {
    RotationCombo combo;
    Owner listener;
    std::string log;
    combo.SIGNAL_START.add(&listener, [&](int way, int, int coins) { log += fmt::format("{}{} ", "FB"[way], coins); });
    combo.SIGNAL_UPDATE.add(&listener, [&](int, int, int coins, int) { log += fmt::format("+{} ", coins); });
    combo.SIGNAL_END.add(
        &listener, [&](int way, int count, int total) { log += fmt::format("={}{}/{}", "FB"[way], count, total); });
    double angle = 0.1;
    combo._startCombo();
    combo._updateCombo(angle);  // the drop at the start line
    combo._startCombo();
    for (const double turn : turns) {
        const double goal = turn * 2 * pi;
        while (std::abs(goal - angle) > 0.05) combo._updateCombo(angle += goal > angle ? 0.05 : -0.05);
    }
    combo._endCombo();
    return log;
}

TEST(RotationCombo, CountsFourQuadrantsOneWayAsAFlip) {
    // Quadrant borders lie at fixed angles, and the start at 0.1 rad is just past one. Turning to
    // 0.9 crosses three of them, too few, while -0.8 crosses four (at 0, -0.25, -0.5 and -0.75
    // turns) and pays.
    EXPECT_EQ(flips({0.9}), "");
    EXPECT_EQ(flips({6.1}), "F700 +900 +1200 +1500 +1700 +1700 =F6/7700");
    EXPECT_EQ(flips({-1.8}), "B500 +700 =B2/1200");
    EXPECT_EQ(flips({-0.8, -0.7}), "B500 ") << "a quarter the other way ends the series silently";
    EXPECT_EQ(flips({-0.8, 0.1}), "B500 F700 =F1/700");
    // Three borders forward, one back, two forward: each change of direction starts the count
    // again, so no run reaches four.
    EXPECT_EQ(flips({0.8, 0.7, 1.1}), "") << "rocking is no flip";
}

TEST(TurboMode, ChargesFiresOnceAndStartsAgainFromNothing) {
    TurboMode turbo;
    Owner listener;
    std::string log;
    turbo.SIGNAL_TURBO_READY.add(&listener, [&] { log += 'R'; });
    turbo.SIGNAL_TURBO_START.add(&listener, [&] { log += 'S'; });
    turbo.SIGNAL_TURBO_END.add(&listener, [&] { log += 'E'; });

    // 2250 gives 0.9, so 2500 is a full charge. Firing below that does nothing, and what the next
    // two bonuses add beyond it is cut off at 1.
    turbo._addBonus(2250);
    turbo._active();
    EXPECT_EQ(turbo.level(), 0.9);
    turbo._addBonus(500);
    turbo._addBonus(500);
    EXPECT_EQ(turbo.level(), 1);
    turbo._active();
    turbo._active();
    // Firing lasts 300 updates, and bonuses given meanwhile leave nothing behind: the level is 0
    // at its end.
    for (int frame = 1; frame < 300; ++frame) {
        turbo._addBonus(500);
        turbo._update();
    }
    EXPECT_EQ(log, "RS");
    turbo._update();
    EXPECT_EQ(log, "RSE");
    EXPECT_EQ(turbo.level(), 0);
}

}  // namespace
}  // namespace trx
