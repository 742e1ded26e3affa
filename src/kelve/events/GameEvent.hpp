#pragma once

#include "platform/core/Signal.hpp"

#include <string_view>

namespace trx {

class Value;

/// Carries a game event to the next link of the chain: its id, whether it bubbles, and its parameters.
using GameEventSignal = Signal<std::string_view, bool, const Value&>;

/// The engine's game-event ids. See GameEventOwner for how they travel.
struct GameEvent {
    /// The type of the display-list event that carries a game event. Its data holds the id under TYPE_KEY.
    static constexpr const char* GAME_EVENT = "GAME_EVENT";
    static constexpr const char* TYPE_KEY = "gameEventType";

    static constexpr const char* RESPAWN_VEHICLE = "RESPAWN_VEHICLE";
    static constexpr const char* SHOW_UPGRADES_WINDOW = "WND_UPGRADES";
    static constexpr const char* SHOW_PAY_TO_CONTINUE_WINDOW = "SHOW_PAY_TO_CONTINUE_WINDOW";
    static constexpr const char* SHOW_ACHIEVEMENTS_WINDOW = "WND_ACHVMNTS";
    static constexpr const char* SHOW_CREDITS_WINDOW = "WND_CREDITS";
    static constexpr const char* SHOW_OPTIONS_WINDOW = "WND_OPTIONS";
    static constexpr const char* SHOW_HELP_WINDOW = "WND_HELP";
    static constexpr const char* SHOW_TUTORIAL_WINDOW = "WND_TUTORIAL";
    static constexpr const char* SHOW_CONTROLS_WINDOW = "WND_CONTROLS";
    static constexpr const char* CLOSE_WINDOW = "close_WND";
    static constexpr const char* CLOSE_ALL_WINDOWS = "close_WNDS";
    static constexpr const char* PAUSE_GAME = "PAUSE";
    static constexpr const char* RESTART_LEVEL = "RST_LVL";
    static constexpr const char* RESTART_LEVEL_LITE = "RST_LVL_LITE";
    static constexpr const char* TRIGGER_MUSIC = "MUSIC";
    static constexpr const char* TRIGGER_SOUND = "SOUND";
    static constexpr const char* RESET_UPGRADES = "RST_UPGR";
};

}  // namespace trx
