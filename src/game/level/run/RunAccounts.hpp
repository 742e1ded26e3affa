#pragma once

namespace trx {

struct LevelStats;

/// Saves the run's coins and whichever of the track's, the driver's and the vehicle's bests it has beaten, and writes
/// the two best distances into `stats`.
void storeRunRecords(LevelStats& stats, int furthest);

/// What a finished run has earned on top of the coins collected on the way.
struct RunPayout {
    int bonusCoins = 0;   ///< from the driver's cash bonuses
    int experience = 0;   ///< before the driver's experience bonuses
    int shareReward = 0;  ///< not paid yet: coins for sharing the photo
};

/// Pays the current driver's bonus coins and experience, at the rates of the level that the driver had before the run.
RunPayout payOutRun(const LevelStats& stats);

}  // namespace trx
