/*
 * Plays through the graphics settings window and three developer screens with events, presses and
 * taps, and checks what they show and store. In the settings tests the list of rows has to be open
 * first, and each chooser returns to it before the next row is pressed. A restart between two
 * readings of the rows shows which choices lasted. The developer screens share one round trip: an
 * event opens the screen, a callback uses it, and its own button leads back to the menu.
 */
#include "game/display/fx/ParticleController.hpp"
#include "game/gameData/UserData.hpp"
#include "game/window/settings/GraphicSettingsWindow.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/screen/Screen.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/Settings.hpp"
#include "platform/services/demo/DemoCard.hpp"
#include "support/GameFixture.hpp"

#include <fmt/core.h>

namespace trx {
namespace {

class GraphicsSettings : public GameFixture {
protected:
    void openList() {
        game.boot();
        game.event(GraphicSettingsWindow::GRAPHIC_SETTINGS_WND);
        game.untilWindow("GraphicSettingsWindow");
    }

    /// Opens a row's chooser, taps the arrows ("<" and ">") and leaves by that button.
    void choose(const char* row, const char* chooser, std::string_view arrows, const char* button = "Save") {
        game.press(row);
        game.untilWindow(chooser);
        // Each character names one child of the chooser, so "<>>" taps "<" once and then ">"
        // twice.
        for (const char arrow : arrows)
            game.tap(content(*game.window()).getChildByName({&arrow, 1})->boundsIn(Stage::getInstance()).center());
        game.press(button);
        game.untilWindow("GraphicSettingsWindow");
    }

    // The controls are the window's last child, so the window needs at least one. The reference
    // cast throws if that child is no Sprite.
    static const Sprite& content(ExternalWindow& window) {
        return dynamic_cast<const Sprite&>(*window.children().back());
    }

    // Joins the labels in a fixed order, so one comparison covers four rows and a failure shows
    // them together.
    std::string shownValues() const {
        std::string values;
        for (const char* row : {"grass", "fps", "particles", "opponent_part"})
            values += game.findButton(row)->text() + ";";
        return values;
    }
};

TEST_F(GraphicsSettings, ChoosersStopAtTheirEndsAndCountOnlyWhenSaved) {
    openList();
    EXPECT_EQ(shownValues(), "Low;60 Fps;Medium;Medium;");
    // The row starts at Low, so "<" must have no effect; the two taps on ">" then have to end on
    // High.
    choose("grass", "GrassSettingsWindow", "<>>");
    choose("fps", "FPSSettingsWindow", ">>>");
    choose("particles", "ParticlesSettingsWindow", ">");
    // Cancel has to discard the tap, which is why this row still reads Medium after the restart.
    choose("opponent_part", "OpponentParticlesSettingsWindow", "<", "Cancel");
    // The saved particle choice has to hold at once, and again after the restart below.
    EXPECT_TRUE(ParticleController::HIGH_QUALITY());

    game.restart();
    openList();
    EXPECT_EQ(shownValues(), "High;FRIM;High;Medium;");
    // The row shows a word, but the user data keeps the number 3 for High.
    EXPECT_EQ(UserData::current().graphicSettingsData().get("grassSett"), Value(3));
    EXPECT_TRUE(ParticleController::HIGH_QUALITY());
    game.press("close_WND");
    // An empty name waits until no window is open.
    game.untilWindow("");
}

std::string sides(const Rectangle& box) {
    return fmt::format("({}, {}) to ({}, {})", box.x, box.y, box.right(), box.bottom());
}

// The controls keep 10 points from every side, and the frame's rim and screws lie within those.
TEST_F(GraphicsSettings, EachChooserIsFramedByItsControlsAndTheirMarginAndCentredOnTheStage) {
    openList();
    const Stage& stage = Stage::getInstance();
    for (const auto& [row, chooser] : {std::pair{"grass", "GrassSettingsWindow"},
                                       {"fps", "FPSSettingsWindow"},
                                       {"particles", "ParticlesSettingsWindow"},
                                       {"opponent_part", "OpponentParticlesSettingsWindow"}}) {
        game.press(row);
        game.untilWindow(chooser);
        const Sprite& controls = content(*game.window());
        // The frame has to be the first child. The pointer cast yields null for another type, so
        // the assertion can end the test before the frame is used.
        const auto* frame = dynamic_cast<const NineSliceImage*>(controls.children().front().get());
        ASSERT_NE(frame, nullptr) << chooser;
        EXPECT_EQ(sides(frame->boundsIn(controls)), "(0, 0) to (430, 235)") << chooser;
        // A control reaching past the frame would enlarge the bounds of the whole container, and
        // the two texts would differ.
        EXPECT_EQ(sides(controls.boundsIn(controls)), sides(frame->boundsIn(controls)))
            << chooser << ": something lies beyond the frame";
        const Point middle = frame->boundsIn(stage).center();
        // Half of the height 235 is 117.5, so a tolerance of one point also accepts a window
        // placed on whole points.
        EXPECT_NEAR(middle.x, stage.stageWidth() / 2, 1) << chooser;
        EXPECT_NEAR(middle.y, stage.stageHeight() / 2, 1) << chooser;
        game.press("Cancel");
        game.untilWindow("GraphicSettingsWindow");
    }
}

class DeveloperScreens : public GameFixture {
protected:
    DeveloperScreens() : GameFixture({.launch = {.services = ServiceMode::Demo}}) {}

    // The callback has to leave the screen open with its "ch_scr" button within reach, since that
    // button is pressed right after it.
    void visit(const char* screen, const std::function<void()>& use) {
        game.event("ch_scr", Value::map({{"screen", screen}}));
        game.untilScreen(screen);
        use();
        game.press("ch_scr");
        game.untilScreen("scr_menu");
    }
};

TEST_F(DeveloperScreens, EachOpensWorksAndLeadsBack) {
    game.boot();
    visit("SHARE_SCREEN", [&] {
        game.tap({700, 20});
        game.type("typed");
    });
    visit("scr_cred", [&] {
        std::string opened;
        // The callback below writes to a local string by reference, so it must not run after this
        // visit ends. Declared after the string, the listener is destroyed before it.
        Owner listener;
        Settings::getInstance().links.videos = "https://example.org/videos";
        Device::getInstance().linkOpened.add(&listener, [&](const std::string& link) { opened = link; });
        game.press("_YT");
        EXPECT_EQ(opened, "https://example.org/videos");

        // Starting from 5 makes the later zero mean something, as a new count could be zero
        // anyway.
        UserData::current().setGamesPlayed(5);
        game.press("Clear data");
        game.press("Reset Veh. Defs");
        EXPECT_EQ(UserData::current().gamesPlayed(), 0);
    });
    visit("ADVERTS_SCREEN", [&] {
        game.press("Admob");
        // A failed assertion leaves just this lambda; visit() would still go on to press the way
        // back.
        ASSERT_NE(DemoCard::top(), nullptr);
        game.tap(DemoCard::top()->placeOf("Close"));
    });
}

}  // namespace
}  // namespace trx
