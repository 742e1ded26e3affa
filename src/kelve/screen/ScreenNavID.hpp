#pragma once

namespace trx {

struct ScreenNavID {
    /// The game event that changes the screen. Its parameters name the target under SCREEN_KEY, and are handed to it.
    static constexpr const char* CHANGE_SCREEN = "ch_scr";
    static constexpr const char* SCREEN_KEY = "screen";

    static constexpr const char* SCREEN_DEFAULT = "scr_def";
    static constexpr const char* SCREEN_MAIN_MENU = "scr_menu";
    static constexpr const char* SCREEN_LEVELS = "scr_lvls";
    static constexpr const char* SCREEN_LEVEL = "scr_level";
    static constexpr const char* SCREEN_CREDITS = "scr_cred";
    static constexpr const char* SCREEN_ACHIEVEMENTS = "scr_ach";
    /// Not a screen: one step back.
    static constexpr const char* SCREEN_PREVIOUS = "scr_prev";
};

}  // namespace trx
