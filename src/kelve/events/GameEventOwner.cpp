/*
 * Turns button releases and carrier events caught on the display object into game events, offers
 * them to doGameAction() and sends unconsumed bubbling ones on through onGameEvent_Sig. It also
 * runs the modal windows: one is open, later ones queue, and closing one puts the playing flag
 * back and opens the next. The open window's events come in through _windowLinks and take the same
 * path as the owner's own. Hooks may close a window or dispose the owner in mid-call, so the code
 * checks _openWindow and disposed() again after them.
 */
#include "kelve/events/GameEventOwner.hpp"

#include "kelve/KelvEngine.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Input.hpp"

namespace trx {

KelvEngine& GameEventOwner::engine() const {
    return KelvEngine::getInstance();
}

void GameEventOwner::setCatchingGameEvents(bool catching) {
    // Setting the same value twice must not add the listeners twice, or one release would be
    // processed two times.
    if (std::exchange(_catching, catching) == catching) return;
    _catchers.cancelCallbacks();
    if (!catching) return;
    _self.on(Event::TRIGGERED).add(&_catchers, [this](Event& event) { onBtnTriggered(event); });
    _self.on(GameEvent::GAME_EVENT).add(&_catchers, [this](Event& event) { onGameEventCarrier(event); });
}

void GameEventOwner::onBtnTriggered(Event& event) {
    const auto* button = dynamic_cast<Button*>(event.target);
    if (!button) return;
    // Stopped so that an owner further up the display list does not catch the same release; from
    // here the event climbs by signal alone. A target that is no button travels on untouched.
    event.stopImmediatePropagation();
    processGameEvent(button->buttonID, event.bubbles, button->params);
}

void GameEventOwner::onGameEventCarrier(Event& event) {
    event.stopImmediatePropagation();
    processGameEvent(event.data[GameEvent::TYPE_KEY].text(), event.bubbles, event.data);
}

void GameEventOwner::processGameEvent(std::string_view eventType, bool bubbles, const Value& params) {
    // Both may belong to a button that a handler disposes.
    const std::string id(eventType);
    const Value heldParams = params;
    if (!doGameAction(id, heldParams) && bubbles) onGameEvent_Sig.dispatch(id, bubbles, heldParams);
}

bool GameEventOwner::doGameAction(std::string_view gameEvent, const Value&) {
    if (gameEvent == GameEvent::CLOSE_WINDOW) {
        closeExternalWindow();
        return true;
    }
    // For a screen change, an open window that agrees is closed and the result is false, so the
    // event climbs on. Other ids stop at the comparison and close nothing.
    return gameEvent == ScreenNavID::CHANGE_SCREEN && !closeExternalWindow();
}

bool GameEventOwner::openExternalWindow(Ref<ExternalWindow> window) {
    if (!window || window->disposed() || _self.disposed()) return false;
    if (_openWindow) {
        _waitingWindows.write(std::move(window));
        return true;
    }
    if (!canOpenWindows()) return false;

    // Set before any hook runs, so that a window opened from within one joins the queue.
    _openWindow = window;
    if (windowsStopSimulation()) stopSimulationFor(*window);
    window->onCloseRequest_Sig.add(&_windowLinks, [this] { closeExternalWindow(); });
    window->onGameEvent_Sig.add(&_windowLinks, [this](std::string_view id, bool bubbles, const Value& params) {
        processGameEvent(id, bubbles, params);
    });
    onExternalWindowWillOpen();
    try {
        // The hook above may already have closed the window, and adding it to the stage may do so
        // too; the local reference keeps it alive for both checks.
        if (!window->disposed()) Stage::getInstance().addChild(window);
        if (!window->disposed()) window->onWindowOpened();
    } catch (...) {
        // Half built, it would block the stage, perhaps with nothing to close it by.
        if (_openWindow == window) forceCloseExternalWindow();
        throw;
    }
    return true;
}

void GameEventOwner::stopSimulationFor(const ExternalWindow& window) {
    // A window that is opened by the last one's closing hook inherits what that one noted.
    if (!_playingBeforeWindow) _playingBeforeWindow = engine().playing();
    // If the game plays and the first window stops it, true is noted. A second window opened by
    // the closing hook without stopSimulation then computes true && true, and the game plays on
    // behind it.
    engine().setPlaying(*_playingBeforeWindow && !window.stopSimulation);
}

bool GameEventOwner::closeExternalWindow() {
    // While a window is closing it is not asked again: the forced close returns at once and the
    // answer is true.
    if (_openWindow && !_closingWindow && !_openWindow->canClose()) return false;
    forceCloseExternalWindow();
    return true;
}

bool GameEventOwner::dismissExternalWindow(ExternalWindow& window) {
    if (&window == _openWindow.get()) return closeExternalWindow();
    // Keeps the window alive once the queue has let go of it, so that it can still be disposed.
    const Ref<ExternalWindow> waiting(&window);
    if (_waitingWindows.remove(waiting)) waiting->dispose();
    return true;
}

void GameEventOwner::forceCloseExternalWindow() {
    if (!_openWindow || _closingWindow) return;
    // Keeps a hook that closes windows from entering again. It has to be cleared afterwards, or no
    // later window could be closed.
    _closingWindow = true;
    _windowLinks.cancelCallbacks();
    _openWindow->removeFromParent();
    guarded([this] { onExternalWindowWillClose(); });
    _openWindow.disposeAndReset();
    _closingWindow = false;
    if (_self.disposed()) return;

    onExternalWindowClosed();
    // The hook has opened a window, which inherits the noted flag; its own closing will put the
    // flag back and go on with the queue.
    if (_openWindow) return;
    // Put back and emptied before the queue moves on, so that the next window notes the flag
    // afresh.
    if (const auto wasPlaying = std::exchange(_playingBeforeWindow, std::nullopt)) engine().setPlaying(*wasPlaying);
    while (!_openWindow && !_waitingWindows.empty()) openExternalWindow(_waitingWindows.read());
}

bool GameEventOwner::onMobileKeyPropagate(const KeyEvent& event) {
    if (_openWindow && !_openWindow->onMobileKeyPropagate(event)) return false;
    return onMobileKeyPressed(event);
}

bool GameEventOwner::onMobileKeyPressed(const KeyEvent& event) {
    return event.key != Key::DeviceBack || onBackKeyPressed();
}

void GameEventOwner::onMobileDeactivate() {
    if (_openWindow) _openWindow->onMobileDeactivate();
}

void GameEventOwner::onMobileActivate() {
    if (_openWindow) _openWindow->onMobileActivate();
}

void GameEventOwner::disposeOwnership() {
    onGameEvent_Sig.removeAll();
    setCatchingGameEvents(false);
    _windowLinks.cancelCallbacks();
    // The note is dropped rather than put back, so disposal leaves the engine's playing flag
    // alone.
    _playingBeforeWindow.reset();
    while (!_waitingWindows.empty()) _waitingWindows.read()->dispose();
    _openWindow.disposeAndReset();
}

}  // namespace trx
