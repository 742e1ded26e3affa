#pragma once

#include "kelve/levels/ALevel.hpp"

namespace trx {

class QuarterCosineTerrain;
class Vehicle;

/// Base of the run, the garage and the title's background run. It applies the player's frame-rate setting, except while
/// a window is open, which always runs at 60 frames a second.
class BasicLevel : public ALevel {
public:
    using ALevel::ALevel;

    void startLevel() override;
    void onExternalWindowWillOpen() override;
    void onExternalWindowWillClose() override;

    Vehicle* vehicle() const { return _vehicle; }

protected:
    /// The grass sways only while playing.
    void onPlayingChange(bool playing) override;
    void updateGameFps(bool playing);
    /// Opens the achievements, the upgrades or the vehicle editor if `gameEvent` asks for one; false if it asks for
    /// none.
    bool openPlayerWindow(std::string_view gameEvent);

    // Subclasses fill these in initializeLevel().
    Ref<QuarterCosineTerrain> _terrain;
    Ref<Vehicle> _vehicle;
    Point _vehicleSpawnPos;
};

}  // namespace trx
