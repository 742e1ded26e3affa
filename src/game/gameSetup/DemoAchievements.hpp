#pragma once

namespace trx {

struct DemoAchievements {
    /// The start-up's place for registering achievements with Game's achievement manager. This game has none.
    static void initAchievements() {}
};

}  // namespace trx
