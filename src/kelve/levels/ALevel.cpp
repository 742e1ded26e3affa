/*
 * Builds a scene from a sound space and a physics world, advances its simulation time with each
 * update, and handles pause, restart and screen-change events on their way up. initialize()
 * creates both parts before initializeLevel() runs, then announces that the scene is ready. A
 * restart closes the open window, calls onLevelExit() and dispatches a signal; rebuilding is left
 * to whoever listens.
 */
#include "kelve/levels/ALevel.hpp"

#include "kelve/Game.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/display/LevelView.hpp"
#include "kelve/display/filters/GrayscaleFilter.hpp"
#include "kelve/objects/SoundSpaceFixed.hpp"
#include "kelve/physics/FRIMPhysics.hpp"
#include "kelve/screen/ALevelScreen.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/unlockables/achievement/AchievementManager.hpp"
#include "kelve/unlockables/objectives/ObjectiveManager.hpp"
#include "kelve/utils/Essential.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Lifecycle.hpp"

#include <algorithm>

namespace trx {

// Without the cast, *this would match the copy constructor of GameEventOwner as well as the one
// that takes a display object.
ALevel::ALevel(ALevelScreen* parentScreen) : GameEventOwner(static_cast<Scene&>(*this)), _parentScreen(parentScreen) {}

void ALevel::construct() {
    Scene::construct();
    engine().onPlayingChange.add(this, &ALevel::onPlayingChange);
    Lifecycle::getInstance().deactivated.add(this, &ALevel::onStageDeactivated);
    Lifecycle::getInstance().activated.add(this, &ALevel::onStageActivated);
}

void ALevel::onDispose() {
    disposeOwnership();
    onStateInitialized_Sig.removeAll();
    onLevelRestart_Sig.removeAll();
    onLevelRestartLITE_Sig.removeAll();
    setGsFilter(false);
    Scene::onDispose();
}

void ALevel::initialize() {
    Scene::initialize();
    _startedAt = Clock::getInstance().now();
    _soundSpace = add(make<SoundSpaceFixed>("soundSpace"));
    _physics = createPhysicsInstance();
    _physics->setGravity(GRAVITY);
    // Noted once, as the base that setSimulationSpeed() multiplies.
    _defaultTimeStep = _physics->timeStep;
    add(_physics);
    setCatchingGameEvents(true);

    // The change of screen waits for the signal.
    essential("build a scene", [this] {
        initializeLevel();
        // Set before the signal, so that listeners find the scene initialized. If
        // initializeLevel() throws, neither happens.
        initialized = true;
        onStateInitialized_Sig.dispatch();
    });
}

Ref<SceneView> ALevel::createView() {
    return make<LevelView>(*this);
}

Ref<FRIMPhysics> ALevel::createPhysicsInstance() {
    return make<FRIMPhysics>("physics");
}

void ALevel::startLevel() {
    engine().setPlaying(true);
}

void ALevel::update(double timeDelta) {
    Scene::update(timeDelta);
    // Ten frames at a scale of 0.5 add 5; at a scale of 0 the time stands still.
    _simulationTime += _simTimeScale;
    if (AchievementManager* achievements = Game::achievementsManager()) achievements->doEnterFrameCheck();
    if (ObjectiveManager* objectives = Game::objectivesManager()) objectives->doEnterFrameCheck();
}

bool ALevel::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent == GameEvent::PAUSE_GAME) {
        engine().setPlaying(!engine().playing());
        // Not consumed, so a bubbling pause event still reaches the links above after the flag has
        // been toggled here.
        return false;
    }
    if (gameEvent == GameEvent::RESTART_LEVEL) {
        closeExternalWindow();
        onLevelRestart();
        return true;
    }
    if (gameEvent == GameEvent::RESTART_LEVEL_LITE) {
        closeExternalWindow();
        onLevelRestartLITE();
        return true;
    }
    const bool consumed = GameEventOwner::doGameAction(gameEvent, params);
    // Runs only once the base has let the change pass. If the open window refuses, the event is
    // consumed, the scene stays and no exit is reported.
    if (!consumed && gameEvent == ScreenNavID::CHANGE_SCREEN) onLevelExit();
    return consumed;
}

void ALevel::onLevelRestart() {
    // The exit hook comes first because a listener to the signal may dispose this scene.
    onLevelExit();
    onLevelRestart_Sig.dispatch();
}

void ALevel::onLevelRestartLITE() {
    onLevelExit();
    onLevelRestartLITE_Sig.dispatch();
}

void ALevel::setSimulationSpeed(double speedScale) {
    if (speedScale < 0) return;
    _simTimeScale = speedScale;
    // Scaled from the default and not from the current step, so repeated calls do not add up: 0.5
    // followed by 2 gives twice the default step.
    if (_physics) _physics->timeStep = _defaultTimeStep * speedScale;
}

int ALevel::timeRunning() const {
    // Clock time, which the speed scale does not touch. The fraction is cut off: 2999 ms give 2.
    return toInt32((Clock::getInstance().now() - _startedAt) * 0.001);
}

std::shared_ptr<Bitmap> ALevel::getLevelScreenShot(std::shared_ptr<Bitmap> destination, double scale, double levelAlpha,
                                                   bool transparentBkg, Color backgroundColor, double backgroundAlpha) {
    const auto texture = RenderTexture::ofStage(scale);
    if (!transparentBkg) texture->clear(backgroundColor, backgroundAlpha);
    texture->draw(*this, {}, levelAlpha);
    if (!destination) return std::make_shared<Bitmap>(texture->toBitmap());

    // Wiped first, or old pixels would stay wherever the new picture does not cover them.
    std::ranges::fill(destination->pixels(), Pixel{});
    destination->draw(texture->toBitmap(), 0, 0);
    return destination;
}

void ALevel::setGsFilter(bool grey) {
    _gsFilter = grey;
    // Without a view only the flag changes.
    if (view()) view()->viewRoot().setFilter(grey ? make<GrayscaleFilter>() : nullptr);
}

}  // namespace trx
