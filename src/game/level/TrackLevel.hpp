#pragma once

#include "game/level/BasicLevel.hpp"

#include <memory>

namespace trx {

class ParticleController;
class QuarterCosineTerrainSettings;

/// A scene in which the player's vehicle drives over a track: what the run and the title screen's background share.
class TrackLevel : public BasicLevel {
public:
    /// Starts reading the track's sky and ground, unless they are in memory: for a screen whose next move is a run on
    /// it, so that they are not dropped when it shows and the run does not wait for them.
    static void prepareLandscape(const QuarterCosineTerrainSettings& track);

    /// Null until the scene is initialised.
    QuarterCosineTerrain* terrain() const { return _terrain; }

protected:
    TrackLevel(ALevelScreen* parentScreen, std::shared_ptr<const QuarterCosineTerrainSettings> track, Point spawn);
    /// Has the sky and the ground, which are large pictures, read while the screen change plays out, before the level
    /// is built on a later frame.
    void construct() override;

    // The steps of initializeLevel(), in their order.
    /// Gravity, the sky, the ground with its grass, and a wall behind the start.
    void addLandscape();
    void addVehicle(int baseGroup);
    void addParticles();

    /// Stands a new rig of the player's vehicle there.
    void rebuildVehicle(Point position);
    /// Once a frame, before the physics step.
    void updateParticles();

    /// The engine falls silent while the scene stands still: in a window, or paused.
    void onPlayingChange(bool playing) override;
    void onDispose() override;

    const std::shared_ptr<const QuarterCosineTerrainSettings> _track;
    Ref<ParticleController> _particles;
};

}  // namespace trx
