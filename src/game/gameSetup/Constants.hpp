#pragma once

namespace trx {

/// The points of a player's progress at which the interface shows or hides its features.
struct Constants {
    // From this many games played on.
    static constexpr int SHOW_UPGRADE_BUTTONS = 2;
    /// The driver button also pulses at exactly this count.
    static constexpr int SHOW_PLAYER_INFO_BUTTONS = 4;
    static constexpr int SHOW_TURBO_MODE_FROM_PLAYS = 6;
    static constexpr int UNLOCK_BUTTON_COLLECT_VIDEO_COINS = 8;
    static constexpr int RESTART_BUTTON = 10;
    static constexpr int PAY_TO_CONTINUE_ENABLED = 10;

    // Up to and including this many games played.
    static constexpr int HIGHLIGHT_MAIN_SCREEN_BUTTON = 0;
    static constexpr int HIDE_BACK_BUTTON = 0;
    /// The tilt arrows show in games before this one.
    static constexpr int TUTORIAL_ARROWS_TO_LEVEL_PLAYS = 20;

    // Runs since the last video of the kind, before its button shows again.
    static constexpr int SHOW_BUTTON_COLLECT_VIDEO_COINS = 2;
    static constexpr int SHOW_BUTTON_COLLECT_VIDEO_GEMS = 1;

    /// This many continues are free.
    static constexpr int PAID_PAY_TO_CONTINUE = 5;

    // A shared photo earns its reward from this driver level, and this best distance in metres.
    static constexpr int SHARE_REWARD_FROM_PLAYER_LEVEL = 3;
    static constexpr int SHARE_REWARD_FROM_MIN_LEVEL_DISTANCE = 600;
};

}  // namespace trx
