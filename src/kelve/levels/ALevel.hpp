#pragma once

#include "kelve/events/GameEventOwner.hpp"
#include "platform/scene/Scene.hpp"

#include <memory>

namespace trx {

class ALevelScreen;
class Bitmap;
class FRIMPhysics;
class SoundSpaceFixed;

/// Base of the game's scenes: a sound space and a physics world, updated in that order before all else, and a link in
/// the game-event chain below the hosting screen.
class ALevel : public Scene, public GameEventOwner {
public:
    static constexpr Point GRAVITY{0, 300};

    explicit ALevel(ALevelScreen* parentScreen = nullptr);

    /// Subclasses build themselves in initializeLevel().
    void initialize() override;
    /// Sets the engine playing. The hosting screen calls it once it is in place.
    virtual void startLevel();
    void update(double timeDelta) override;

    /// Also pauses and restarts.
    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;
    // The hosting screen calls these for its own windows too.
    using GameEventOwner::onExternalWindowClosed;
    using GameEventOwner::onExternalWindowWillClose;
    using GameEventOwner::onExternalWindowWillOpen;
    /// Unlike the other owners, a scene does not tell its window.
    void onMobileDeactivate() override {}
    void onMobileActivate() override {}

    /// Scales the physics step and the simulation time. A negative scale is ignored.
    void setSimulationSpeed(double speedScale);
    double currentSimTimeScale() const { return _simTimeScale; }
    /// In frames, each counted at its speed scale.
    double currentSimulationTime() const { return _simulationTime; }
    /// Whole seconds since initialize().
    int timeRunning() const;

    /// Draws the scene alone, at the window's resolution times `scale`, into `destination` or a new bitmap.
    std::shared_ptr<Bitmap> getLevelScreenShot(std::shared_ptr<Bitmap> destination = nullptr, double scale = 1,
                                               double levelAlpha = 1, bool transparentBkg = true,
                                               Color backgroundColor = 0, double backgroundAlpha = 1);
    /// Whether the world is drawn in grey.
    bool gsFilter() const { return _gsFilter; }
    void setGsFilter(bool grey);

    /// Both are null before initialize().
    FRIMPhysics* physics() const { return _physics; }
    SoundSpaceFixed* soundSpace() const { return _soundSpace; }
    /// Null once the screen has been disposed, which may be a frame before the scene is.
    ALevelScreen* parentScreen() const { return _parentScreen; }

    Signal<> onStateInitialized_Sig;
    Signal<> onLevelRestart_Sig;
    Signal<> onLevelRestartLITE_Sig;

protected:
    void construct() override;
    void onDispose() override;
    Ref<SceneView> createView() override;
    virtual Ref<FRIMPhysics> createPhysicsInstance();
    /// The physics world and the sound space exist by now.
    virtual void initializeLevel() {}

    virtual void onPlayingChange(bool /*playing*/) {}
    /// Before a restart, and when the scene lets a screen change pass.
    virtual void onLevelExit() {}
    virtual void onLevelRestart();
    virtual void onLevelRestartLITE();
    /// Straight from the runtime, also during a transition.
    virtual void onStageDeactivated() {}
    virtual void onStageActivated() {}
    bool windowsStopSimulation() const override { return true; }

    Ref<FRIMPhysics> _physics;
    bool initialized = false;

private:
    Weak<ALevelScreen> _parentScreen;
    Ref<SoundSpaceFixed> _soundSpace;
    double _defaultTimeStep = 0;
    double _simTimeScale = 1;
    double _simulationTime = 0;
    double _startedAt = 0;  // ms on the Clock
    bool _gsFilter = false;
};

}  // namespace trx
