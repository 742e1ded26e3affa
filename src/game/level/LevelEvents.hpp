#pragma once

#include "platform/core/Value.hpp"

namespace trx {

/// The game events that the scenes and their windows exchange.
struct LevelEvents {
    static constexpr const char* GAME_OVER_WINDOW = "_game_over_window";
    static constexpr const char* SHOW_PAY_TO_CONTINUE_WINDOW = "payContinueWnd";
    static constexpr const char* RESPAWN_VEHICLE = "respawn_vehicle";
    /// The parameter of those two: a crash, or else an empty tank.
    static constexpr const char* IS_CRASHED_KEY = "isCrashed";
    static constexpr const char* EXIT_LEVEL = "_EXIT_LVL";

    static constexpr const char* PICK_DRIVER = "DriverPickWindow";
    static constexpr const char* BUY_UPGRADE = "buyUpgradeWnd";
    static constexpr const char* BUY_UPGRADE_CLOSED = "buyUpgradeWndClose";

    /// The parameters of the screen change that leads from a run to the garage.
    static Value toGarage() { return Value::map({{"screen", "scr_sps"}, {"state", 3}}); }
};

}  // namespace trx
