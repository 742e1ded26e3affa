/*
 * Tests the test harness itself: its fingers, its restarts, its handling of errors and its seeds.
 * The fixture's tests share one set-up with a square window, while the plain Harness tests build
 * their own game, since they need other windows or several runs. Time moves on when the harness is
 * told to wait, so what happens between two waits falls within one frame.
 */
#include "platform/core/Random.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/runtime/Timers.hpp"
#include "platform/storage/Stores.hpp"
#include "support/GameFixture.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace trx {
namespace {

class HarnessTest : public GameFixture {
protected:
    // A square window, so that the stage has bars above and below.
    HarnessTest() : GameFixture({.launch = {.window = {360, 360}}}) {}
};

TEST_F(HarnessTest, FingersLandOnStagePointsAndAreCancelledWithTheFocus) {
    game.wait();
    const auto target = Stage::getInstance().addChild(make<Quad>(720, 600));
    std::vector<std::string> touches;
    target->touched.add(this, [&](Touch& touch) {
        touches.push_back(fmt::format("{} {:.0f},{:.0f}{}", touch.id, touch.position.x, touch.position.y,
                                      touch.cancelled ? " lost" : ""));
    });
    // Finger 1 stays down while finger 0 is dragged in two steps, through the midpoint 200,30 to
    // 300,40, and lifted there, which repeats the last point. Losing the focus must then cancel
    // finger 1 alone.
    game.touchDown({10, 590}, 1);
    game.drag({100, 20}, {300, 40}, 2);
    game.loseFocus();
    EXPECT_THAT(touches,
                testing::ElementsAre("1 10,590", "0 100,20", "0 200,30", "0 300,40", "0 300,40", "1 10,590 lost"));
}

TEST_F(HarnessTest, ARestartKeepsUnflushedProgress) {
    game.store("notes", "prepared", 1);
    game.wait();
    // No frame passes between this change and the restart, so the restart itself has to keep it.
    Stores::getInstance().data("notes").set("unflushed", 2);
    game.restart();
    EXPECT_EQ(Stores::getInstance().data("notes"), Value::map({{"prepared", 1}, {"unflushed", 2}}));
}

TEST_F(HarnessTest, AnUncaughtErrorFailsTheRunUnlessItIsCollected) {
    const auto failNextFrame = [&] {
        // The error is thrown in a later turn, not in this call, and comes to light while the
        // harness waits.
        Timers::getInstance().nextTurn({this, [] { throw Error("on purpose"); }});
        game.wait();
    };
    EXPECT_THROW(failNextFrame(), HarnessFailure);
    EXPECT_EQ(game.collectErrors(failNextFrame).size(), 1u);
    // A condition that never holds must end in a failure at the limit of 3, not in a hang.
    EXPECT_THROW(game.waitUntil(
                     "never", [] { return false; }, 3),
                 HarnessFailure);
}

TEST(Harness, OneSeedGivesOneRun) {
    const auto draw = [](std::uint64_t seed) {
        Harness game({.launch = {.window = {160, 120}}, .seed = seed});
        game.wait(2);
        // The number drawn depends on the seed and on how many were drawn before it, so equal
        // results also speak for equal start-ups.
        return randomUnit();
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}

/// The names of this process's threads that the software renderer (llvmpipe) runs to rasterize.
std::vector<std::string> rasterizerThreads() {
    std::vector<std::string> names;
    // Linux keeps a folder here for each thread of the process, with the thread's name in the file
    // "comm".
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        // If the thread has ended meanwhile, the read fails and leaves the name empty, which does
        // not match.
        std::getline(std::ifstream(thread.path() / "comm"), name);
        if (name.starts_with("llvmpipe")) names.push_back(name);
    }
    return names;
}

// That renderer's threads can write into a fence that the drawing thread has freed (rasterizeOnTheDrawingThread).
TEST(Harness, TheSoftwareRendererHasNoThreadsOfItsOwnThatCouldDamageTheHeap) {
    Harness game({.launch = {.window = {427, 240}}});
    game.wait(2);
    game.restart();  // a new graphics context
    game.wait(2);
    EXPECT_THAT(rasterizerThreads(), testing::IsEmpty());
}

}  // namespace
}  // namespace trx
