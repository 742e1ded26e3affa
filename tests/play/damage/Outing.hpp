#pragma once

#include "game/gameData/Currency.hpp"
#include "game/gameSetup/vehicles/UpgradeConstants.hpp"
#include "game/level/LevelEvents.hpp"
#include "game/screen/SinglePlayerSetupScreen.hpp"
#include "harness/Harness.hpp"
#include "kelve/events/GameEvent.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/window/ExternalWindow.hpp"

#include <gtest/gtest.h>

namespace trx {

inline const HarnessOptions outingOptions{.launch = {.window = {320, 200}, .services = ServiceMode::Demo}};

/// Goes from the title through the garage and a short run to its game over, by way of the windows that show the most
/// of what is saved and of the texts.
inline void goOnOuting(Harness& game) {
    const auto peekInto = [&](const char* event, const Value& params = Value::map()) {
        game.event(event, params);
        game.wait(3);
        ASSERT_TRUE(game.window()) << event;
        game.window()->requestCloseWithoutAnimation();
        game.untilWindow("");
    };
    game.boot();
    game.wait(5);
    // What of the save was kept aside is told over the title.
    if (ExternalWindow* notice = game.window()) notice->requestCloseWithoutAnimation();
    game.untilWindow("");
    peekInto("SHOP_WND");

    game.event(ScreenNavID::CHANGE_SCREEN, LevelEvents::toGarage());
    game.untilScreen(SinglePlayerSetupScreen::SINGLE_PLAYER_SETUP_SCREEN);
    peekInto(LevelEvents::PICK_DRIVER);
    peekInto(LevelEvents::BUY_UPGRADE, Value::map({{"upgradeID", UpgradeConstants::ENGINE_UPGRADES}}));

    game.startRun();
    game.keyDown(Key::Right);
    game.wait(120);
    game.event(LevelEvents::GAME_OVER_WINDOW);
    game.waitUntil("the game over", [&] { return game.window() != nullptr; });
    game.wait(150);

    EXPECT_GE(Currency::getInstance().coins(), 0);
    EXPECT_GE(Currency::getInstance().diamonds(), 0);
}

}  // namespace trx
