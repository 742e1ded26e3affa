/*
 * Drives the display list without comparing a single pixel: touches enter through Input's signal,
 * time through the Animator, and what the listeners hear is read from one log in the order it
 * came. The fixture is itself an Owner, so the listeners that the tests add are registered under
 * it. The stage is a singleton that the fixture only refers to.
 */
#include "platform/display/Animator.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"

#include <gtest/gtest.h>

namespace trx {
namespace {

class DisplayList : public testing::Test, public Owner {
protected:
    /// A 100x100 square that notes its touches in the log.
    Ref<Sprite> addPad(Sprite& parent, const std::string& name, double x) {
        auto pad = parent.addChild(make<Sprite>());
        pad->addChild(make<Quad>(100, 100));
        pad->setX(x);
        // Cancellation is asked for first, because a cancelled touch carries a phase as well. The
        // marks are + for began, - for ended, ~ for the rest and ! for cancelled.
        pad->touched.add(this, [this, name](const Touch& touch) {
            log += name + (touch.cancelled                    ? "!"
                           : touch.phase == TouchPhase::Began ? "+"
                           : touch.phase == TouchPhase::Ended ? "-"
                                                              : "~");
        });
        return pad;
    }

    void touch(int id, TouchPhase phase, double x) {
        // Positions enter as fractions of the stage. A tenth of a height between 480 and 600 is 48
        // to 60, which lies inside a pad 100 high at the top.
        Input::getInstance().touch.dispatch({id, phase, {x / stage.stageWidth(), 0.1}});
    }

    Stage& stage = Stage::getInstance();
    std::string log;
};

TEST_F(DisplayList, TheStageHoldsTheBaseSizeInTheWindowsShape) {
    // A wide window keeps the height of 480: 480 * 1280 / 720 is 853.3, given as 853. A narrower
    // one keeps the width of 720: 720 * 768 / 1024 is 540. The last two stop at 1000 wide and 600
    // high and no longer have the window's shape.
    EXPECT_EQ(Stage::sizeFor(1280, 720), (Point{853, 480}));
    EXPECT_EQ(Stage::sizeFor(1024, 768), (Point{720, 540}));
    EXPECT_EQ(Stage::sizeFor(3000, 720), (Point{1000, 480}));
    EXPECT_EQ(Stage::sizeFor(500, 900), (Point{720, 600}));
}

TEST_F(DisplayList, EachTouchKeepsTheTargetItBeganOn) {
    const auto a = addPad(stage, "a", 0);
    // A pad with no alpha still takes touches. The hidden and the untouchable pad lie on top of
    // the other two and must let touches through.
    addPad(stage, "b", 200)->setAlpha(0);
    addPad(stage, "hidden", 0)->setVisible(false);
    addPad(stage, "untouchable", 200)->setTouchable(false);

    touch(1, TouchPhase::Began, 50);
    touch(2, TouchPhase::Began, 250);
    // Without its quad, `a` has no area left to hit, and touch 1 then moves over `b`. Its move and
    // its end still go to `a`, just as touch 2 ends on `b` although it is at 50.
    a->disposeChildren();
    touch(1, TouchPhase::Moved, 250);
    touch(2, TouchPhase::Ended, 50);
    touch(1, TouchPhase::Ended, 250);
    EXPECT_EQ(log, "a+b+a~b-a-");
}

TEST_F(DisplayList, ACapturedTouchIsCancelledForWhatLiesInsideTheCaptor) {
    const auto list = addPad(stage, "list", 0);
    addPad(*list, "cell", 0);
    touch(1, TouchPhase::Began, 50);
    // The touch began on the cell and bubbled to the list. Capturing cancels it for the cell at
    // once, and the end then reaches the list alone.
    stage.captureTouch(1, *list);
    touch(1, TouchPhase::Ended, 50);
    EXPECT_EQ(log, "cell+list+cell!list-");
}

TEST_F(DisplayList, AnEventBubblesOnThoughAListenerDisposesItsSourceAndStopsWhenTold) {
    const auto outer = stage.addChild(make<Sprite>());
    Sprite* inner = outer->addChild(make<Sprite>());
    // The source is gone before the event has risen to `outer`, which must hear it all the same.
    // Stopping it there silences both the second listener of `outer` and the stage.
    inner->on("go").add(this, [&] { inner->dispose(); });
    outer->on("go").add(this, [&](Event& event) {
        log += event.data.text();
        event.stopImmediatePropagation();
    });
    outer->on("go").add(this, [&] { log += "late"; });
    stage.on("go").add(this, [&] { log += "stage"; });
    inner->dispatchEvent("go", true, "heard");
    EXPECT_EQ(log, "heard");
}

TEST_F(DisplayList, AddedToStageFiresOnceEvenForChildrenMadeWhileItDoes) {
    const auto window = make<Sprite>();
    // The window is already on the stage when its listener adds the content, so the content's
    // event fires inside addChild() and "content " comes before "window". A second firing for the
    // content, or for the window when it is added again, would lengthen the log.
    window->addedToStage.add(this, [&] {
        const auto content = make<Sprite>();
        content->addedToStage.add(this, [&] { log += "content "; });
        window->addChild(content);
        log += "window";
    });
    stage.addChild(window);
    stage.addChild(window);
    EXPECT_EQ(log, "content window");
}

TEST_F(DisplayList, ATweenReadsItsStartAfterItsDelayAndStartCallbackAndEndsWithItsTarget) {
    const auto quad = make<Quad>(1, 1);
    Animator& clock = Animator::getInstance();
    // At 0.75 the delay still runs and x is 0. At 1.5 the start callback has set x to 100 and half
    // of the way to 200 is done: 150. Had the start been read when the tween was made, it would be
    // 100.
    tween(quad, 1).delay(1).to(Prop::X, 200).onStart({this, [&] { quad->setX(100); }}).onComplete({this, [&] {
                                                                                                       log += "done";
                                                                                                   }});
    clock.advanceTime(0.75);
    EXPECT_EQ(quad->x(), 0);
    clock.advanceTime(0.75);
    EXPECT_EQ(quad->x(), 150);
    clock.advanceTime(5);
    EXPECT_EQ(quad->x(), 200);

    // This one runs from 0 to the present 200, so a quarter of the time gives 50. Disposing the
    // quad leaves x there and the completion callback is not called.
    tween(quad, 1).from(Prop::X, 0).onComplete({this, [&] { log += "again"; }});
    clock.advanceTime(0.25);
    quad->dispose();
    clock.advanceTime(5);
    EXPECT_EQ(quad->x(), 50);
    EXPECT_EQ(log, "done");
}

}  // namespace
}  // namespace trx
