/*
 * Adds to the scene engine what the whole game needs: saved sound, graphics and locale choices,
 * error reporting, a screen manager updated each frame, and the pause and resume of a mobile app.
 * Saved settings are declared in the constructor and the sound choice takes effect in construct().
 * Going to the background stops the stage and nearly halts the frame loop; coming back undoes
 * both.
 */
#include "kelve/KelvEngine.hpp"

#include "kelve/GraphicSettings.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/utils/analytics/UncaughtExceptionHandler.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/scene/InputActions.hpp"

namespace trx {

namespace {
// One frame in 1000 seconds, so the loop all but sleeps while the app is in the background.
constexpr double backgroundFrameRate = 0.001;
}  // namespace

KelvEngine& KelvEngine::getInstance() {
    KelvEngine* engine = existingInstance();
    if (!engine) throw StateError("[KelvEngine] there is no engine");
    return *engine;
}

// Null if there is no engine, and also if the running scene engine is of another class.
KelvEngine* KelvEngine::existingInstance() {
    return dynamic_cast<KelvEngine*>(SceneEngine::existingInstance());
}

KelvEngine::KelvEngine(std::vector<double> assetSizes) : SceneEngine(std::move(assetSizes)) {
    _savedData.addProperty(SOUND_STATE, ALL_SOUND_ON);
    _savedData.dropUnlessOneOf(SOUND_STATE, {ALL_SOUND_ON, MUSIC_OFF, ALL_SOUND_OFF}, "0, 1 or 2");
    _savedData.addProperty(GRAPHICS_PRESET, GraphicSettings::HIGH);
    _savedData.dropUnlessOneOf(
        GRAPHICS_PRESET, {GraphicSettings::LOW, GraphicSettings::MEDIUM, GraphicSettings::HIGH, GraphicSettings::ULTRA},
        "a graphics preset");
    _savedData.addProperty(LOCALE_PRESET, SYSTEM_LOCALE);
}

void KelvEngine::construct() {
    SceneEngine::construct();
    UncaughtExceptionHandler::init(&ErrorEdge::getInstance());
    UncaughtExceptionHandler::registerReportCallback(this, std::bind_front(&KelvEngine::uncaughtErrorReport, this));
    applySoundState(soundControlState());
}

// The screen manager goes first, while the engine beneath it is still whole.
void KelvEngine::onDispose() {
    if (_screenManager) _screenManager->dispose();
    loadDisplayDispose();
    SceneEngine::onDispose();
}

bool KelvEngine::uncaughtErrorReport(int, const std::string&, const std::string&, const std::string&) {
    return true;
}

void KelvEngine::handleEnterFrame(double timeDelta) {
    onEarlyEnterFrame_Sig.dispatch();
    // A scene that fails every frame must not keep the player from leaving it.
    guarded([&] { SceneEngine::handleEnterFrame(timeDelta); });
    // Stands outside the guarded call, so screens are still updated in a frame where the scene has
    // failed.
    if (_screenManager && _screenManager->updateCallEnabled()) _screenManager->onEnterFrameUpdate();
}

void KelvEngine::handlePlayingChange(bool playing) {
    SceneEngine::handlePlayingChange(playing);
    // Input is cleared on pause and on resume, so that a key released in between does not stay
    // pressed.
    input().resetActions();
    animationClockPaused = !playing;
}

// The new state is stored before the signal, so listeners that read it back get the current value.
// The flush comes last.
void KelvEngine::setSoundControlState(int state) {
    applySoundState(state);
    _savedData.set(SOUND_STATE, state);
    onSoundStateChanged_Sig.dispatch(state);
    _savedData.flushData();
}

// State 0 mutes nothing, 1 mutes only the music, and 2 mutes effects, interface and music. Any
// other value leaves the groups as they are.
void KelvEngine::applySoundState(int state) {
    if (state < ALL_SOUND_ON || state > ALL_SOUND_OFF) return;
    sound().getGroup(SoundManager::GROUP_SFX).setMute(state == ALL_SOUND_OFF);
    sound().getGroup(SoundManager::GROUP_UI).setMute(state == ALL_SOUND_OFF);
    sound().getGroup(SoundManager::GROUP_BGM).setMute(state != ALL_SOUND_ON);
}

void KelvEngine::setGraphicSettings(const std::string& preset) {
    _savedData.set(GRAPHICS_PRESET, preset);
    onGraphicSettingsChanged_Sig.dispatch(preset);
    _savedData.flushData();
}

// The exchange lets only the first of several calls through. A second one would save the
// background rate as savedFps, and the game would then resume at 0.001 frames per second.
void KelvEngine::onMobileDeactivate() {
    if (!std::exchange(_mobileActive, false)) return;
    if (_screenManager) guarded([this] { _screenManager->onMobileDeactivate(); });
    handleStageDeactivated();
    FrameLoop& loop = FrameLoop::getInstance();
    savedFps = loop.frameRate();
    loop.setFrameRate(backgroundFrameRate);
}

// Does nothing unless a deactivation came before, since only that fills savedFps for this pair of
// calls. The frame rate is restored first, before the screens and the stage wake up.
void KelvEngine::onMobileActivate() {
    if (_mobileActive) return;
    FrameLoop::getInstance().setFrameRate(savedFps);
    if (_screenManager) guarded([this] { _screenManager->onMobileActivate(); });
    handleStageActivated();
    _mobileActive = true;
}

void KelvEngine::handleStageDeactivated() {
    if (playing()) stage().stop();
}

void KelvEngine::handleStageActivated() {
    stage().start();
}

void KelvEngine::onMobileKeyPressed(const KeyEvent& event) {
    if (event.key == Key::Home || event.key == Key::DeviceBack) onMobileAppExit();
}

}  // namespace trx
