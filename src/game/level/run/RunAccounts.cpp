/*
 * Settles a finished run in two steps that share its LevelStats. storeRunRecords() saves the bests
 * and notes by how much the track's was beaten; payOutRun() then reads that gain for the share
 * reward, so it has to come second.
 */
#include "game/level/run/RunAccounts.hpp"

#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameSetup/Constants.hpp"
#include "game/gameSetup/drivers/Driver.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"
#include "game/level/LevelStats.hpp"
#include "game/level/PlayerVehicle.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"

#include <algorithm>

namespace trx {

namespace {

int shareRewardFor(const LevelStats& stats, int bonusCoins, int driverLevel) {
    // A reward is offered only for a new track best, from a driver of sufficient level, over a
    // sufficient distance. It is a quarter of all the run's coins: 100 collected, 30 in bonuses
    // and 11 from the driver give 35.
    const bool worthShowing = stats.newBestDistanceDiff > 0 &&
                              driverLevel >= Constants::SHARE_REWARD_FROM_PLAYER_LEVEL &&
                              stats.bestDistanceTraveledInMeters() >= Constants::SHARE_REWARD_FROM_MIN_LEVEL_DISTANCE;
    return worthShowing ? (stats.currencyCoinsCollected + stats.currencyBonusCollected + bonusCoins) / 4 : 0;
}

}  // namespace

void storeRunRecords(LevelStats& stats, int furthest) {
    Currency::getInstance().flushData();

    const PlayerData& player = PlayerData::current();
    const std::string driver = player.currentDriverID();
    const std::string vehicle = player.currentVehicleID();
    LevelData& track = player.currentLevelData();
    stats.currentBestDistance = furthest;
    if (track.bestDistance() < furthest) {
        // The gain is taken before the old best is overwritten. A run that only equals the best
        // leaves it untouched.
        stats.newBestDistanceDiff = furthest - track.bestDistance();
        track.setBestDistance(furthest);
        track.setBestDriverID(driver);
        track.setBestVehicleID(vehicle);
    }
    // Checked apart from the track's best, as a run can be this driver's or this vehicle's
    // furthest without being the track's.
    if (track.getDriversBestDistance(driver) < furthest) track.setDriversBestDistance(driver, furthest);
    if (track.getVehicleBestDistance(vehicle) < furthest) track.setVehicleBestDistance(vehicle, furthest);
}

RunPayout payOutRun(const LevelStats& stats) {
    const PlayerData& player = PlayerData::current();
    const std::string driverID = player.currentDriverID();
    // Read before any experience is added, so that a level gained from this run does not raise its
    // own rates. It also serves below to detect that gain.
    const int level = currentDriverLevel();
    const auto rate = [&](const char* bonusID) {
        return DriverBonuses::getTotalPercentBonus(driverID, bonusID, level);
    };

    RunPayout payout;
    payout.bonusCoins = toInt32(rate(DriverBonuses::DRIVER_CASH_BONUS) * stats.currencyTotalCollected);
    payout.experience = std::max(0, toInt32(DriverExperienceFunction::_getExperience(stats.distanceTraveled())));
    payout.shareReward = shareRewardFor(stats, payout.bonusCoins, level);

    Currency& currency = Currency::getInstance();
    if (payout.bonusCoins != 0) currency.earn(Currency::COINS, payout.bonusCoins);
    DriverData& driver = player.currentDriverData();
    // The driver gets the bonus on top, while the payout keeps the plain figure: 40 with a rate of
    // 0.25 adds 50 and still reports 40.
    driver.setXp(toInt32(driver.xp() + (payout.experience + payout.experience * rate(DriverBonuses::DRIVER_XP_BONUS))));

    if (currentDriverLevel() != level) {
        Tracker::trackEvent(TrackerEvents::DRIVER_LEVEL_UP, DriverPresets::getDriver(driverID)->analyticsName,
                            std::to_string(level));
    }
    Tracker::trackEvent(TrackerEvents::GAME_OVER, player.currentLevelID() + "+" + player.currentVehicleID(),
                        std::to_string(LevelStats::wholeMeters(stats.distanceTraveled())));
    return payout;
}

}  // namespace trx
