/*
 * Drives a seven-cell spinner with a simulated finger and checks where it comes to rest, how its
 * cells are scaled and which signals it sends in which order. The fixture's constructor fills the
 * list and selects index 1 before it subscribes, so the log starts empty. The three handlers then
 * append text to that one log, and settle() runs the motion out, hands the log over and empties
 * it. An expectation therefore covers only what happened since the previous settle().
 */
#include "game/display/ui/levelSelect/LevelListBreak.hpp"
#include "game/display/ui/listSpinner/ListSpinner.hpp"
#include "game/display/ui/listSpinner/ListSpinnerItemRenderer.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "support/Finger.hpp"
#include "support/RuntimeFixture.hpp"

#include <fmt/core.h>

namespace trx {
namespace {

using Log = std::vector<std::string>;
constexpr double cardWidth = 240.3;  // as an atlas at an odd scale gives
// Half of 720 across and half the quad's height of 160 down, so a touch here lands in the middle
// cell, which spans 240.3 to 480.6.
constexpr Point centre{360, 80};

struct Card : ListSpinnerItemRenderer {
    void initialize() override { itemsGroup()->addChild(make<Quad>(cardWidth, 160)); }
    void commitData() override {
        // A spacer holds a LevelListBreak, not an int, so it shows -1, a value no item has.
        shown = data<int>() ? *data<int>() : -1;
        ++commits;
    }
    int shown = 0;
    int commits = 0;
};

/// Five items between two spacers, opened on the first.
class ListSpinnerTest : public RuntimeFixture {
protected:
    ListSpinnerTest() {
        const auto items = make<ui::ListCollection>();
        items->addItem(LevelListBreak{});
        for (int item = 101; item <= 105; ++item) items->addItem(item);
        items->addItem(LevelListBreak{});
        list->setItemRendererFactory([] { return make<Card>(); });
        list->setDataProvider(items);
        list->showThreeCells();
        list->setSelectedIndex(1);
        list->onIndexChanged_Sig.add(this, [this](int index) { log.push_back(fmt::format("index {}", index)); });
        list->onScrollStateChanged_Sig.add(this, [this](bool on) { log.emplace_back(on ? "start" : "end"); });
        list->onClickOnIndex_Sig.add(this, [this](int a, int b) { log.push_back(fmt::format("tap {} {}", a, b)); });
    }

    Card& card(std::size_t index) { return static_cast<Card&>(*list->cells()[index]); }
    // Fifty frames have to outlast a scroll, or its "end" would be missing here and turn up in the
    // next log.
    Log settle() {
        skip(50);
        return std::exchange(log, {});
    }

    Ref<ListSpinner> list = Stage::getInstance().addChild(make<ListSpinner>());
    Finger finger{[this] { skip(1); }};
    Log log;
};

TEST_F(ListSpinnerTest, EveryGestureLandsExactlyOnAPageAndTapsNothing) {
    // Half a card is 120.15, so after a rest a drag of 100 falls back and one of 150 turns the
    // page. With no rest the speed counts too, and 30 is enough.
    const struct {
        const char* what;
        int from;
        double distance;
        int frames;
        int restFrames;
        int to;
    } gestures[] = {
        {"a slow drag short of half a card falls back", 3, -100, 20, 15, 3},
        {"a slow drag past half a card turns the page", 3, -150, 20, 15, 4},
        {"a short flick turns the page", 3, -30, 4, 0, 4},
        {"so does one backwards", 3, 30, 4, 0, 2},
        {"a hard throw goes further than the finger", 1, -250, 5, 0, 3},
        {"the start holds", 1, 300, 5, 0, 1},
        {"the end holds", 4, -340, 3, 0, 5},
    };
    for (const auto& gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        list->jumpToIndex(gesture.from);
        finger.down(centre).moveBy({gesture.distance, 0}, gesture.frames).rest(gesture.restFrames).up();
        // The index is reported even when the page falls back to the one it left. A jumpToIndex
        // that signalled would show up as a line before "start".
        EXPECT_EQ(settle(), (Log{"start", fmt::format("index {}", gesture.to), "end"}));
        // Index 1 rests at 0 because the spacer fills the left cell. Index 3 rests at 2 * 240.3 =
        // 480.6, which a position rounded to whole units would miss.
        EXPECT_NEAR(list->horizontalScrollPosition(), (gesture.to - 1) * cardWidth, 1e-9);
    }
}

TEST_F(ListSpinnerTest, FollowsTheFingerAndShrinksContentButNotCells) {
    // The figures fit 1 - distance / 720, with the distance taken from a card's left edge to 240:
    // 0.3 for card 1, about 240 for card 2, and more than 720 for card 5, which stops at 0.
    EXPECT_DOUBLE_EQ(card(1).itemsGroup()->scaleX(), 1 - 0.3 / 720);
    EXPECT_NEAR(card(2).itemsGroup()->scaleX(), 2.0 / 3, 0.01);
    EXPECT_EQ(card(5).itemsGroup()->scaleX(), 0);

    finger.down(centre).moveBy({-20, 0}, 2);
    // Measured once the drag is under way, because the first 20 units need not all become scroll.
    // From here on the list must follow the finger one to one.
    const double before = list->horizontalScrollPosition();
    finger.moveBy({-108, 0}, 3);
    EXPECT_NEAR(list->horizontalScrollPosition() - before, 108, 1e-6);
    list->updateAllItems();
    for (const std::size_t index : {1u, 2u}) {
        EXPECT_NEAR(card(index).itemsGroup()->scaleY(), 5.0 / 6, 0.01);
        EXPECT_NEAR(card(index).width(), cardWidth, 1e-9);
        EXPECT_NEAR(card(index).itemsGroup()->bounds().center().x, cardWidth / 2, 0.5);
    }
}

TEST_F(ListSpinnerTest, TapsReportBothIndicesAndScrollOnlyWhereThereIsAWayToGo) {
    finger.down(centre).moveBy({5, 3}, 2).up();
    EXPECT_EQ(settle(), Log{"tap 1 1"});
    // Cell 0 is a spacer, so the tap is reported, selected index first and tapped index second,
    // but nothing scrolls.
    finger.tap(card(0));
    EXPECT_EQ(settle(), Log{"tap 1 0"});
    finger.down(centre).moveBy({0, 200}, 3).up();
    EXPECT_EQ(settle(), Log{});

    finger.tap(card(2));
    skip(18);
    EXPECT_TRUE(list->scrolling());
    EXPECT_EQ(settle(), (Log{"start", "tap 1 2", "index 2", "end"}));

    // The second tap comes while the first one's scroll is still running. The selection changes
    // only at the end of a scroll, so both taps report 2 as selected, and there is one "start" and
    // one "end".
    finger.tap(card(3));
    finger.tap(card(2));
    EXPECT_EQ(settle(), (Log{"start", "tap 2 3", "tap 2 2", "index 2", "end"}));
}

TEST_F(ListSpinnerTest, AnInterruptedScrollStillCompletes) {
    finger.down(centre).moveBy({-40, 0}, 4).up();
    // Catching the list drops the speed of the flick. About 40 units is less than half a card, so
    // the later release falls back to index 1.
    finger.down(centre);
    const double caught = list->horizontalScrollPosition();
    finger.rest(10);
    EXPECT_EQ(list->horizontalScrollPosition(), caught);
    finger.up();
    EXPECT_EQ(settle(), (Log{"start", "index 1", "end"}));

    finger.down(centre).moveBy({-200, 0}, 4);
    list->removeFromParent();
    // Read without settle(): removal has to finish the scroll at once, on the nearest page.
    EXPECT_EQ(log, (Log{"start", "index 2", "end"}));
}

TEST_F(ListSpinnerTest, JumpsSilentlyRedrawsOnRequestAndRefusesOtherModes) {
    // Selecting the index that is already selected still signals, while the jump stays silent.
    list->setSelectedIndex(1);
    list->jumpToIndex(4);
    EXPECT_EQ(settle(), Log{"index 1"});
    EXPECT_NEAR(Finger::centreOf(card(4)).x, list->width() / 2, 1e-9);
    EXPECT_EQ(card(4).shown, 104);
    EXPECT_EQ(card(6).shown, -1);

    // The jump moved the view but not the selection, so the cell redrawn is card 1 and not card 4
    // in the centre.
    const int commits = card(1).commits;
    list->updateSelectedItemGraphic();
    step();
    EXPECT_EQ(card(1).commits, commits + 1);
    EXPECT_EQ(card(2).commits, commits);

    EXPECT_THROW(list->setSnapToPages(false), ArgumentError);
    EXPECT_THROW(list->setAllowMultipleSelection(true), ArgumentError);
}

}  // namespace
}  // namespace trx
