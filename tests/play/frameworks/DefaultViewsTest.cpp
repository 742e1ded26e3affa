/*
 * Opens the upgrade and achievement windows in the running game, hovers and taps their displays,
 * and reads the shared roll-over panel to see what the player would be told. Displays are
 * addressed by their index in the open grid window, so a window must be up before display(),
 * middleOf() or a hover through them. The last test needs no window and checks the placement
 * arithmetic of roll-overs directly.
 */
#include "game/display/ui/upgrade/CustomUpgradeRollOver.hpp"
#include "game/gameData/GameStats.hpp"
#include "game/window/FrameworkWindows.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/unlockables/achievement/Achievement.hpp"
#include "kelve/unlockables/achievement/AchievementManager.hpp"
#include "kelve/unlockables/achievement/display/DefaultAchmntDisplay.hpp"
#include "kelve/unlockables/achievement/display/DefaultAchmntRollOver.hpp"
#include "kelve/upgrades/display/DefaultLvlUpgradeDisplay.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"
#include "play/frameworks/Frameworks.hpp"

namespace trx {

namespace {

class DefaultViews : public Frameworks {
protected:
    // Throws if the open window is no GridWindow or the index is out of range, so a wrong set-up
    // fails here.
    DisplayObject& display(std::size_t index) {
        return *dynamic_cast<GridWindow&>(*game.window()).displayObjects().at(index);
    }
    // A point 10 units in from the display's own origin, converted to the stage coordinates that
    // hover and tap take.
    Point middleOf(std::size_t index) { return display(index).localToGlobal({10, 10}); }
    void hover(Point position) {
        game.hover(position);
        game.wait();
    }
};

TEST_F(DefaultViews, TheUpgradeWindowSellsWhatTheStarsPayFor) {
    auto& stats = dynamic_cast<GameStats&>(*Game::stats());
    auto& panel = dynamic_cast<CustomUpgradeRollOver&>(DefaultLvlUpgradeDisplay::getRollOverInstance());
    stats.setCurrency_Star(2);
    level().openExternalWindow(UpgrWindow::forGame());
    game.untilWindow("UpgrWindow");

    hover(middleOf(0));
    EXPECT_EQ(panel.priceTF().text(), "1 ★");
    // Two stars cannot pay for three taps at a price that starts at one: the balance must stop at
    // 0, with the third upgrade still on offer.
    for (int taps = 0; taps < 3; ++taps) game.tap(middleOf(0));
    EXPECT_EQ(stats.currency_Star(), 0);
    EXPECT_EQ(panel.titleTF().text(), "TEST UPGRADE 3");
    EXPECT_FALSE(dynamic_cast<DefaultLvlUpgradeDisplay&>(display(2)).buyBtn->enabled());

    hover(middleOf(1));
    EXPECT_EQ(panel.priceTF().text(), "Free");
    game.tap(middleOf(1));
    // Moves the pointer off the displays, which must take the panel from the stage; coming back
    // must show it again with the new state.
    hover({5, 5});
    EXPECT_FALSE(panel.stage());
    hover(middleOf(1));
    EXPECT_TRUE(panel.stage());
    EXPECT_EQ(panel.titleTF().text(), "Fully Upgraded");
    EXPECT_FALSE(panel.priceTF().visible());

    game.event("close_WND");  // with the roll-over still showing
    game.untilWindow("");
    EXPECT_FALSE(panel.disposed()) << "the next window needs it";
}

TEST_F(DefaultViews, TheAchievementWindowCentresItsMarkersAndDescribesThem) {
    for (const char* id : {"a", "b", "c"}) Game::achievementsManager()->addAchievement(make<Achievement>(id, id, ""));
    level().openExternalWindow(AchWindow::forGame());
    game.untilWindow("AchWindow");
    EXPECT_EQ(display(0).position(), Point(50, 50));

    hover(middleOf(2));
    auto& panel = dynamic_cast<DefaultAchmntRollOver&>(*DefaultAchmntDisplay::rollOverSharedInstance());
    EXPECT_EQ(panel.titleTF().text(), "c");
    // Closes the window with the pointer still on a marker, so the panel has to leave without a
    // hover elsewhere.
    game.press("close_WND");
    game.untilWindow("");
    EXPECT_FALSE(panel.stage());
}

TEST_F(DefaultViews, ARollOverStaysOnTheStage) {
    const auto source = make<Quad>(20, 20), panel = make<Quad>(100, 50);
    // Above the source and centred is the normal place: (20 - 100) / 2 = -40, and -50 less a gap
    // of 2 = -52. At x 780 the offset -80 puts the right edge at 700 + 100 = 800, the stage's
    // width. At y 30 there is no room above, so the panel goes below: 20 + 2 = 22.
    const std::pair<Point, Point> cases[] = {
        {{400, 200}, {-40, -52}},
        {{5, 200}, {5, -52}},
        {{780, 200}, {-80, -52}},
        {{400, 30}, {-40, 22}},
    };
    for (const auto& [position, offset] : cases) {
        source->setPosition(position);
        EXPECT_EQ(RollOverSource::getCorrectPositionOffset(*source, *panel, 800), offset);
    }
}

}  // namespace

}  // namespace trx
