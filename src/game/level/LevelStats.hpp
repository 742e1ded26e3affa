#pragma once

#include "game/gameSetup/Units.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

/// The numbers of one run. Distances are in world units.
struct LevelStats {
    static int wholeMeters(double units) { return toInt32(units / unitsPerMetre); }

    int coinsCollected = 0;  ///< pieces, whatever their value
    int fuelCansCollected = 0;
    int currencyTotalCollected = 0;
    int currencyBonusCollected = 0;  ///< from stunts and milestones
    int currencyCoinsCollected = 0;  ///< from pick-ups
    double startingDistance = 0;     ///< the vehicle's x at the start
    double currentDistance = 0;      ///< and at the last frame

    // Written when the run is over.
    double newBestDistanceDiff = 0;  ///< by how much it beat the track's best
    double currentBestDistance = 0;  ///< its furthest point, from the spawn

    double distanceTraveled() const { return currentDistance - startingDistance; }
    double distanceTraveledInMeters() const { return distanceTraveled() / unitsPerMetre; }
    double bestDistanceTraveledInMeters() const { return currentBestDistance / unitsPerMetre; }
};

}  // namespace trx
