/*
 * Brings up the player's saved progress in a fixed order. The user record comes first, then the
 * default driver, which PlayerData's constructor reads during initPlayerData(). The start is
 * counted after that, because a count of 0 is what marks a first start when the driver is chosen.
 */
#include "game/gameData/PlayerProgress.hpp"

#include "game/gameData/UserData.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "kelve/Game.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Random.hpp"

#include <chrono>

namespace trx {

namespace {

/// A saved driver wins over the start count, which a first start that was killed has not saved.
void chooseDefaultDriver(UserData& user) {
    if (user.defaultPlayer().empty()) {
        const auto& starters = DriverPresets::randomChoose;
        const bool firstStart = user.applicationStarts() == 0;
        // With three starters, a draw of 0.5 gives 1.5 and so index 1.
        user.setDefaultPlayer(firstStart ? starters[toInt32(randomUnit() * starters.size())] : DriverPresets::MAX);
    }
    DriverPresets::DEFAULT() = user.defaultPlayer();
}

double millisecondsSinceEpoch() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

UserData& startPlayerProgress() {
    const auto user = make<UserData>("ZMB", "default");
    Game::setUserData(user);

    chooseDefaultDriver(*user);
    DriverPresets::overrideDriverValues();
    user->initPlayerData();

    // Added as a double, so the sum cannot overflow an int.
    user->setApplicationStarts(toInt32(user->applicationStarts() + 1.0));
    // 0 stands for a first run not yet recorded.
    if (user->timeFirstRun() == 0) user->setTimeFirstRun(millisecondsSinceEpoch());
    return *user;
}

}  // namespace trx
