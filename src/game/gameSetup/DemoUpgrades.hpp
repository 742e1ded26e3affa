#pragma once

namespace trx {

/// Sample upgrades for the engine's sample car. The game's own vehicles are upgraded by other means.
struct DemoUpgrades {
    /// Registers "Car1", "Car2" and "Car3" with Game's upgrade manager.
    static void initUpgrades();
};

}  // namespace trx
