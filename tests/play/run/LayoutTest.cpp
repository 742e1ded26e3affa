/*
 * Plays a run at two window sizes, each with its own language, and tests that texts and buttons
 * stay on the stage and clear of one another. The HUD and the game-over windows are measured with
 * small values and again with very long ones, which are set directly instead of earned. Screens
 * are measured by `check`, and windows reach it through `checkWindow`, which waits for them first.
 * The steps share one game, so a window is closed before the next step opens its own.
 */
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/level/run/RunHud.hpp"
#include "game/level/run/RunPhoto.hpp"
#include "game/window/run/GameOverWindow.hpp"
#include "game/window/run/PayToContinueWindow.hpp"
#include "kelve/display/button/Button.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/Snapshot.hpp"
#include "play/run/RunFixture.hpp"

#include <fmt/core.h>

namespace trx {
namespace {

// Size and language vary together, so two values make two tests, not four combinations.
struct Display {
    PixelSize window;
    const char* language;
};

/// With TRUNDLAX_PICTURES set to a folder, a picture of each layout is saved there.
class Layout : public RunFixture, public testing::WithParamInterface<Display> {
protected:
    // The window size goes into the launch options, and the language is set here because
    // `startGame` boots the game later.
    Layout() : RunFixture({.launch = {.window = GetParam().window}}) {
        Device::getInstance().setLanguages({GetParam().language});
    }

    /// No text or button of `root` leaves the stage or lies over another.
    void check(DisplayObject& root, const std::string& name) {
        SCOPED_TRACE(name);
        // The picture is saved before anything is measured, so a failing layout has one too. The
        // width keeps the displays apart, as in "1280-pause.png" and "1024-pause.png".
        if (const char* folder = std::getenv("TRUNDLAX_PICTURES")) {
            game.screenshot().savePng(fmt::format("{}/{}-{}.png", folder, GetParam().window.width, name));
        }
        const Stage& stage = Stage::getInstance();
        std::vector<std::pair<DisplayObject*, Rectangle>> placed;
        for (DisplayObject* object : shownIn(root)) {
            const auto* text = dynamic_cast<MTextField*>(object);
            // A text field counts only if it holds visible, non-blank text; other objects count
            // only if they are buttons.
            if (text ? textsIn(*object).empty() : !dynamic_cast<Button*>(object)) continue;
            const Rectangle box = object->boundsIn(stage);
            // A text's box is larger than its letters, so it is shrunk before comparing: a box 50
            // high passes -10 as the vertical change. Buttons keep their full box.
            const Rectangle ink = text ? box.inflated(-2, -box.height / 5) : box;
            const std::string label =
                text ? text->_getText()
                     : fmt::format("button {} at ({}, {}) {}x{}", dynamic_cast<Button*>(object)->buttonID, box.x, box.y,
                                   box.width, box.height);
            EXPECT_TRUE(stage.area().contains({ink.x, ink.y}) && stage.area().contains({ink.right(), ink.bottom()}))
                << label;
            for (const auto& [other, otherInk] : placed) {
                // A label may lie on its own button. `shownIn` lists parents first, so the button
                // is already in `placed` when its label comes, and asking in this one direction is
                // enough.
                EXPECT_TRUE(object->isWithin(other) || ink.intersected(otherInk).empty()) << label;
            }
            placed.emplace_back(object, ink);
        }
    }

    void checkWindow(const std::string& className, const std::string& name) {
        game.untilWindow(className);
        game.wait(20);
        check(*game.window(), name);
    }

    // Relies on the HUD being the run's last child; the reference cast throws std::bad_cast if
    // another kind of object stands there.
    RunHud& hud() const { return dynamic_cast<RunHud&>(*run().children().back()); }
};

TEST_P(Layout, NothingOverlapsOrLeavesTheStage) {
    startGame(10, "pd");
    check(hud(), "hud-small");
    game.press("WND_OPTIONS");
    checkWindow("OptionsWindow", "pause");
    game.press("close_WND");
    game.untilWindow("");

    Currency::getInstance().setCoins(98765432);
    game.wait(300);
    // Leaves a quarter of the fuel that is in the tank now.
    vehicle().fuelTank().consumeFuel(vehicle().fuelTank().fuel() * 0.75);
    run().turboMode()._addBonus(2500);
    hud().announceMilestone(12340000, 2000);
    for (const auto& [family, name] : {std::pair{StuntFamily::Flip, "front flip"},
                                       {StuntFamily::Air, "AIR"},
                                       {StuntFamily::Wheel, "rear wheelie"}}) {
        hud().announceStunt(
            {.family = family, .name = name, .count = 6, .total = family == StuntFamily::Flip ? 7700 : 150});
        hud().closeStunt(family);
    }
    game.wait(55);
    // A separate set of milestones gives the HUD a distance of 12345600 units, or 123456 m,
    // without driving there. The best of 987654 m stays ahead of it.
    Milestones far({{20000, 2000}, {40000, 2000}}, 98765400);
    far.reach(12345600);
    hud().showDistance(far);
    hud().showFuelOutlook(6900);
    check(hud(), "hud-huge");
    game.wait(30);

    for (const int continuesUsed : {0, 5}) {
        UserData::current().setPayToContinueUsed(continuesUsed);
        run().openExternalWindow(make<PayToContinueWindow>("pd", continuesUsed == 0, 99999999));
        checkWindow("PayToContinueWindow", continuesUsed ? "continue-paid" : "continue-free");
        // Both passes open the same class of window, so one left open could satisfy the next wait
        // by name.
        run().closeExternalWindow();
    }

    driver().setXp(1499);
    run().openExternalWindow(make<GameOverWindow>(LevelStats{.currentDistance = 300}, takeRunPhoto(run(), 3)));
    checkWindow("PlayerRewardWindow", "level-small");
    game.press("collectBtn");
    checkWindow("PlayerRewardWindow", "level-small-share");
    game.press("close_WND");
    checkWindow("GameOverWindow", "over-small");
    run().closeExternalWindow();

    driver().setXp(400000);
    driver().setLastRewardedLevel(18);
    driver().setPurchaseBonus(3, "_dr_cash");
    // The figures agree with each other: 88888888 + 11111111 = 99999999 coins, and 12345600 units
    // are the 123456 m given to the photo. The gain equals the whole distance, as for a first
    // best.
    const LevelStats huge{.currencyTotalCollected = 99999999,
                          .currencyBonusCollected = 88888888,
                          .currencyCoinsCollected = 11111111,
                          .currentDistance = 12345600,
                          .newBestDistanceDiff = 12345600,
                          .currentBestDistance = 12345600};
    run().openExternalWindow(make<GameOverWindow>(huge, takeRunPhoto(run(), 123456)));
    checkWindow("PlayerRewardWindow", "level-huge");
    // This reward takes two presses to reach the share screen, where the small one took one.
    game.press("collectBtn");
    game.press("collectBtn");
    checkWindow("PlayerRewardWindow", "level-huge-share");
    game.press("close_WND");
    checkWindow("GameOverWindow", "over-huge");
}

// The suffix must differ between displays, since test names have to be unique; the width does that
// here.
INSTANTIATE_TEST_SUITE_P(, Layout, testing::Values(Display{{1280, 720}, "en-US"}, Display{{1024, 768}, "de-DE"}),
                         [](const auto& test) { return fmt::format("Width{}", test.param.window.width); });

}  // namespace
}  // namespace trx
