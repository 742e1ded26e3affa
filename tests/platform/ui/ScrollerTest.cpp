/*
 * Scrolls a tall quad inside a shorter window by finger and by call, and checks positions, bounces
 * and the scroll bar. The finger moves the runtime on by one skip at a time, so the number of
 * moves in a drag sets its speed. A listener on the content counts the touches that end there
 * without being cancelled, which tells taps from drags.
 */
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/ui/Scroller.hpp"
#include "support/Finger.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx::ui {
namespace {

/// A window of 200 by 300 onto content 2000 high.
class ScrollerTest : public RuntimeFixture {
protected:
    // The members are already built when this body runs, so the scroller can be filled here.
    ScrollerTest() {
        scroller->viewPort().addChild(make<Quad>(200, 2000))->touched.add(this, [this](const Touch& touch) {
            releases += touch.phase == TouchPhase::Ended && !touch.cancelled;
        });
        scroller->setHeight(300);
    }

    Ref<Scroller> scroller = Stage::getInstance().addChild(make<Scroller>());
    Finger finger{[this] { skip(1); }};
    int releases = 0;
};

TEST_F(ScrollerTest, ContentIsTappedOnlyInsideTheWindowAndNeverByADrag) {
    finger.tap({100, 100});
    finger.tap({100, 350});
    // The first 8 points are spent before the content follows, so 108 points scroll by 100. The
    // rest before the release takes away the speed, and no coasting is added. The content is as
    // wide as the window, hence no sideways scroll.
    finger.down({100, 200}).moveBy({40, -108}, 10).rest(20).up();
    step(5);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(scroller->horizontalScrollPosition(), 0);
    EXPECT_NEAR(scroller->verticalScrollPosition(), 100, 1e-6);
    EXPECT_FALSE(scroller->scrolling());
}

TEST_F(ScrollerTest, AThrowCoastsAndOneIntoTheEndBouncesBackToIt) {
    finger.down({100, 250}).moveBy({0, -100}, 10).up();  // 600 points a second
    skip(200);
    // The drag itself gives 100 - 8 = 92, and the coasting about 300 more.
    EXPECT_NEAR(scroller->verticalScrollPosition(), 92 + 300, 10);
    EXPECT_FALSE(scroller->scrolling());

    double lowest = 0;
    // The overshoot is gone once the content rests, so it has to be caught while scrolling.
    scroller->scrolled.add(this, [&] { lowest = std::min(lowest, scroller->verticalScrollPosition()); });
    finger.down({100, 50}).moveBy({0, 200}, 5).up();
    skip(60);
    EXPECT_LT(lowest, -5);
    EXPECT_GT(lowest, -100);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    EXPECT_FALSE(scroller->scrolling());
}

TEST_F(ScrollerTest, ShrinkingContentPullsThePositionIn) {
    scroller->scrollToPosition({0, 5000});
    // The furthest position is 2000 - 300 = 1700.
    EXPECT_EQ(scroller->verticalScrollPosition(), 1700);
    scroller->viewPort().disposeChildren();
    scroller->viewPort().addChild(make<Quad>(200, 400));
    step();
    // With 400 of content the limit drops to 100, and the view port sits at the negative of the
    // scroll position.
    EXPECT_EQ(scroller->viewPort().y(), -100);
}

TEST_F(ScrollerTest, ItsScrollBarFadesAtRestUnlessItIsKeptInView) {
    dynamic_cast<Quad&>(*scroller->viewPort().children().front()).setColor(0x204080);  // the bar is white
    scroller->revealScrollBars();
    step();
    const std::vector<Color> revealed = snapshot().pixels;
    skip(120);
    EXPECT_NE(snapshot().pixels, revealed);
    scroller->setScrollBarsKeptInView(true);
    skip(120);
    // Equality with the first picture means that the bar is back at the same strength, not just
    // partly visible.
    EXPECT_EQ(snapshot().pixels, revealed);
}

}  // namespace
}  // namespace trx::ui
