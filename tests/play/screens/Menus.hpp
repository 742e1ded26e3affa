/*
 * Gives the screen tests a booted game and a few moves to steer it with: entering the set-up
 * screen in a chosen state, tapping cards and waiting for a move to end. Analytics events sent
 * after boot are kept as text in a shared list, and teardown fails a test during which content was
 * found missing.
 */
#pragma once

#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/screen/SinglePlayerSetupScreen.hpp"
#include "game/screen/setUp/Picker.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/levels/ALevel.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/services/Analytics.hpp"
#include "support/GameFixture.hpp"

#include <gmock/gmock.h>

namespace trx {

/// The game on its title screen, with the demo services.
class MenusTest : public GameFixture {
protected:
    using SetUpScreen = SinglePlayerSetupScreen;

    // Stage coordinates, not window pixels: the window is only 427 wide, yet the right card lies
    // at 666.
    static constexpr Point leftCard{186, 240};
    static constexpr Point middleCard{426, 240};
    static constexpr Point rightCard{666, 240};

    MenusTest() : GameFixture({.launch = {.window = {427, 240}, .services = ServiceMode::Demo}}) {}

    void SetUp() override {
        game.boot();
        // Added after boot, so what boot itself sends is not recorded. A missing label becomes
        // "-", while an empty one leaves a trailing space, as in "startClick 1 ".
        Tracker::getInstance()->sent.add(this, [this](const AnalyticsEvent& event) {
            tracked.push_back(event.category + " " + event.action + " " + event.label.value_or("-"));
        });
    }
    void TearDown() override {
        EXPECT_THAT(MissingContent::names(), testing::IsEmpty());
        GameFixture::TearDown();
    }

    // The cast throws std::bad_cast on another screen, so wait for "scr_sps" first.
    SetUpScreen& setUp() { return dynamic_cast<SetUpScreen&>(*game.screen()); }
    static PlayerData& player() { return PlayerData::current(); }
    static bool playing() { return KelvEngine::getInstance().playing(); }
    bool offers(std::string_view button) { return game.findButton(button) != nullptr; }

    /// As a player who has a back button.
    void enter(SetUpScreen::State state, int gamesPlayed = 3) {
        UserData::current().setGamesPlayed(gamesPlayed);
        game.event("ch_scr", SetUpScreen::entryTo(state));
        game.untilScreen("scr_sps");
    }
    void finishMove() {
        game.waitUntil("the move to end", [&] { return !setUp().animating(); });
    }
    void chooseMiddleCard() {
        game.tap(middleCard);
        finishMove();
    }
    /// As a new player: Play on the title, then the middle card of each picker.
    void walkToTheGarage() {
        game.press("play");
        game.untilScreen("scr_sps");
        finishMove();
        chooseMiddleCard();
        chooseMiddleCard();
    }
    void scrollTo(Point card) {
        // The screen's state stays the same when a list scrolls, so this waits a fixed time
        // instead of using finishMove().
        game.tap(card);
        game.wait(30);
    }

    std::vector<std::string> tracked;
};

}  // namespace trx
