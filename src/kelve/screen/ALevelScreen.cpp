/*
 * Ties a scene to the life of a screen. activateScreen() makes the scene and hands it to the
 * engine as its future state; when the scene reports itself initialised, onStateReady() makes it
 * the current state, and onActivationComplete_Sig lets the waiting ScreenManager go on.
 * onScreenReady() starts the scene, and deactivateScreen() takes it from the engine again. The
 * screen holds only a weak pointer, so the scene can be gone while the screen lives.
 */
#include "kelve/screen/ALevelScreen.hpp"

#include "kelve/KelvEngine.hpp"
#include "kelve/levels/ALevel.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderTexture.hpp"

namespace trx {

Ref<ALevel> ALevelScreen::createLevel(const Value& params) {
    _currentLevelNumber = params["level"].integer();
    return getLevel(_currentLevelNumber);
}

// The base has no scenes: a subclass overrides this, or createLevel(), to supply them.
Ref<ALevel> ALevelScreen::getLevel(int) {
    return nullptr;
}

Signal<>* ALevelScreen::activateScreen(const Value& params) {
    activationParams = params;
    Screen::activateScreen(params);

    const Ref<ALevel> level = createLevel(params);
    _level = level;
    if (!level) {
        requestScreen(ScreenNavID::SCREEN_PREVIOUS, {});
        return nullptr;
    }
    // The local Ref keeps the scene alive until the engine has it, as _level is weak. The
    // listeners are added before setFutureState(), so that even an initialisation that ends early
    // reaches them.
    level->onStateInitialized_Sig.addOnce(this, &ALevelScreen::onStateReadySignalReceived);
    level->onGameEvent_Sig.add(this, &ALevelScreen::processGameEvent);
    preInitializeLevel(params);
    engine().setFutureState(level);
    return &onActivationComplete_Sig;
}

void ALevelScreen::onStateReadySignalReceived() {
    onStateReady();
    onActivationComplete_Sig.dispatch();
}

void ALevelScreen::onStateReady() {
    if (!_level) return;
    _level->onLevelRestart_Sig.add(this, &ALevelScreen::restartLevel);
    _level->onLevelRestartLITE_Sig.add(this, &ALevelScreen::restartLevelLite);
    engine().setState(_level.get());
    _level->update(0);
}

void ALevelScreen::deactivateScreen() {
    Screen::deactivateScreen();
    disconnectLevel();
    // If the screen is left before its scene is initialised, the scene is still the engine's
    // future state and is withdrawn here. The blank Scene then takes the place of the current one.
    if (engine().futureState() == _level.get()) engine().setFutureState(nullptr);
    engine().setState(make<Scene>());
}

void ALevelScreen::disconnectLevel() {
    if (!_level) return;
    _level->onStateInitialized_Sig.remove(this);
    _level->onGameEvent_Sig.remove(this);
    _level->onLevelRestart_Sig.remove(this);
    _level->onLevelRestartLITE_Sig.remove(this);
}

void ALevelScreen::requestScreen(std::string_view screen, Value params) {
    params.set(GameEvent::TYPE_KEY, ScreenNavID::CHANGE_SCREEN);
    params.set(ScreenNavID::SCREEN_KEY, screen);
    dispatchEvent(GameEvent::GAME_EVENT, true, params);
}

void ALevelScreen::restartLevel() {
    requestScreen(screenID, activationParams);
}

void ALevelScreen::restartLevelLite() {
    deactivateScreen();
    // activateScreen() assigns to activationParams, so it gets a separate Value and not a
    // reference to the member it writes.
    activateScreen(Value(activationParams));
}

void ALevelScreen::showScreen() {
    Screen::showScreen();
    if (_level) _level->setVisible(true);
}

void ALevelScreen::hideScreen() {
    Screen::hideScreen();
    if (_level) _level->setVisible(false);
}

// The base version is not called, because its clear() would wipe the scene. The scene is drawn
// first and the interface over it.
void ALevelScreen::renderToTexture(RenderTexture& renderTexture) {
    renderTexture.clear(backgroundColor, 1);
    if (_level) renderTexture.draw(*_level);
    renderTexture.draw(*this);
}

void ALevelScreen::onTransitionStart() {
    if (_level) _level->setVisible(false);
    engine().setPlaying(false);
    Screen::onTransitionStart();
}

void ALevelScreen::onScreenReady() {
    if (_level) {
        _level->setVisible(true);
        _level->startLevel();
    }
    Screen::onScreenReady();
}

void ALevelScreen::onExternalWindowWillOpen() {
    Screen::onExternalWindowWillOpen();
    if (_level) _level->onExternalWindowWillOpen();
}

void ALevelScreen::onExternalWindowWillClose() {
    if (_level) _level->onExternalWindowWillClose();
    Screen::onExternalWindowWillClose();
}

void ALevelScreen::onExternalWindowClosed() {
    if (_level) _level->onExternalWindowClosed();
    Screen::onExternalWindowClosed();
}

// The key goes from the open window to the scene to the screen, and a false ends its way: if the
// scene returns false, onMobileKeyPressed() is not called.
bool ALevelScreen::onMobileKeyPropagate(const KeyEvent& event) {
    if (openedExtWindow() && !openedExtWindow()->onMobileKeyPropagate(event)) return false;
    if (_level && !_level->onMobileKeyPropagate(event)) return false;
    return onMobileKeyPressed(event);
}

void ALevelScreen::onMobileDeactivate() {
    Screen::onMobileDeactivate();
    if (_level) _level->onMobileDeactivate();
}

void ALevelScreen::onMobileActivate() {
    Screen::onMobileActivate();
    if (_level) _level->onMobileActivate();
}

bool ALevelScreen::createLevelScreenShot(double sharpness) {
    disposeLevelScreenShot();
    try {
        _screenShotTexture = RenderTexture::ofStage(sharpness);
    } catch (const Error&) {
        // The old picture is already gone here, so levelScreenShot() is null after a failure.
        return false;
    }
    if (_level) _screenShotTexture->draw(*_level);
    _levelScreenShot = make<Image>(_screenShotTexture);
    return true;
}

void ALevelScreen::disposeLevelScreenShot() {
    _levelScreenShot.disposeAndReset();
    _screenShotTexture.disposeAndReset();
}

void ALevelScreen::onDispose() {
    disposeLevelScreenShot();
    onActivationComplete_Sig.removeAll();
    Screen::onDispose();
}

}  // namespace trx
