/*
 * Carries a screen change through several steps, often over several frames. changeScreenTo() fills
 * _entering, onEnterFrameUpdate() activates that screen, and settle() moves it to _active once it
 * is in place. Where the pair has a transition, the old screen is drawn into a picture and put
 * away at once; otherwise it stays on the stage until the new one is ready. _entering thus marks a
 * change under way, and _transitioning tells that _active has already been put away.
 */
#include "kelve/screen/ScreenManager.hpp"

#include "kelve/screen/Screen.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/screen/WindowHolder.hpp"
#include "kelve/screen/transitions/TransitionManager.hpp"
#include "kelve/utils/Essential.hpp"
#include "kelve/utils/datastructure/DataStorage.hpp"
#include "platform/assets/OnDemandTexture.hpp"
#include "platform/runtime/FrameLoop.hpp"

namespace trx {

ScreenManager::ScreenManager(Sprite& stage)
    : _transitionManager(make<TransitionManager>()),
      _screenLayer(stage.addChild(make<Sprite>())),
      _topLayer(stage.addChild(make<WindowHolder>())) {
    _transitionManager->onTransitionComplete_Sig.add(this, &ScreenManager::screenTransitionComplete);
}

void ScreenManager::onDispose() {
    _topLayer->dispose();
    _entering.screen.disposeAndReset();
    _active.screen.disposeAndReset();
    for (auto& [name, screen] : _persistentScreens) screen->dispose();
    _transitionManager->dispose();
    _screenLayer->dispose();
    Object::onDispose();
}

void ScreenManager::registerOnFlyScreen(std::string name, Factory factory) {
    _onFlyScreens[std::move(name)] = std::move(factory);
}

void ScreenManager::registerPersistentScreen(std::string name, Ref<Screen> screen) {
    adopt(*screen, name);
    _persistentScreens[std::move(name)] = std::move(screen);
}

void ScreenManager::adopt(Screen& screen, const std::string& name) {
    screen.onGameEvent_Sig.add(this, &ScreenManager::processGameEvent);
    screen.screenID = name;
}

void ScreenManager::processGameEvent(std::string_view eventType, bool bubbles, const Value& params) {
    // The manager comes first, then the top window layer, and only a bubbling event that neither
    // takes is passed on. A change request ends here even if it names no target.
    if (doGameAction(eventType, params) || !bubbles || _topLayer->doGameAction(eventType, params)) return;
    onGameEvent_Sig.dispatch(eventType, bubbles, params);
}

bool ScreenManager::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent != ScreenNavID::CHANGE_SCREEN) return false;
    if (const Value& screen = params[ScreenNavID::SCREEN_KEY]; screen.isText()) changeScreenTo(screen.text(), params);
    return true;
}

void ScreenManager::changeScreenTo(std::string_view screenName, const Value& params) {
    if (changing()) return;
    const bool goesBack = screenName == ScreenNavID::SCREEN_PREVIOUS;
    const std::string name(goesBack ? _previousScreenName : screenName);
    // An on-fly screen may be entered again from itself, which is how a level restarts with a new
    // instance. Going back before any change compares two empty names and stops here.
    if (name == _active.name && (goesBack || !_onFlyScreens.contains(name))) return;
    _entering = visitTo(name);
    if (!changing()) return;

    // Going back is itself a change, so two in a row alternate: after A to B with parameters P,
    // the first enters A with P and makes B the previous screen, and the second enters B with P.
    _previousScreenName = _active.name;
    if (!goesBack) _changeParams = params;
    if (_active.screen) {
        if (beginTransition()) return;
        _active.screen->deactivateScreen();
    }
    onEnterFrameUpdate();
}

ScreenManager::Visit ScreenManager::visitTo(const std::string& name) {
    if (const auto factory = _onFlyScreens.find(name); factory != _onFlyScreens.end()) {
        const Ref<Screen> screen = factory->second();
        adopt(*screen, name);
        return {name, screen, true};
    }
    const auto kept = _persistentScreens.find(name);
    // An unknown name gives an empty visit, whose null screen leaves changing() false.
    return kept == _persistentScreens.end() ? Visit{} : Visit{name, kept->second, false};
}

bool ScreenManager::beginTransition() {
    const std::string id = _transitionManager->getScreen2ScreenTransition(_active.name, _entering.name);
    if (!_transitionManager->getTransitionPreset(id)) return false;

    _transitioning = _updateCallEnabled = true;
    _transitionManager->setTransition(id);
    _transitionManager->resetAnimation();
    // The picture must be taken before deactivateScreen(), which for a level screen replaces the
    // scene with a blank one.
    _transitionManager->renderToFirstTexture(*_active.screen);
    _screenLayer->addChild(_transitionManager);
    _active.screen->deactivateScreen();
    putAwayActiveScreen();
    OnDemandTexture::forgetUses();
    return true;
}

void ScreenManager::putAwayActiveScreen() {
    _screenLayer->removeChild(_active.screen);
    _active.screen->hideScreen();
    if (_active.onFly) _active.screen->dispose();
}

void ScreenManager::onEnterFrameUpdate() {
    _updateCallEnabled = false;
    if (!changing()) return;
    if (_transitionPlaysIn != 0) {
        // If the screen got ready in frame 100, _transitionPlaysIn is 101. A call in frame 100
        // only waits; in 101 prepareSecondTexture() returns true while it makes the texture, which
        // costs one more frame; in 102 it returns false and the transition plays.
        if (FrameLoop::getInstance().frameCount() < _transitionPlaysIn || _transitionManager->prepareSecondTexture()) {
            _updateCallEnabled = true;
        } else {
            _transitionPlaysIn = 0;
            playTransition();
        }
        return;
    }
    essential("enter a screen", [this] {
        Signal<>* ready = _entering.screen->activateScreen(Value(_changeParams));
        // The screen that was left lives on only in the transition's picture, and the new one has asked for its large
        // pictures: the others go before those are read.
        if (_transitioning) OnDemandTexture::dropUnusedSince(FrameLoop::getInstance().frameCount());
        if (ready) {
            // The listener is added only after activateScreen() has returned. A signal dispatched
            // during that call would be missed, and the change would never complete.
            ready->addOnce(this, &ScreenManager::screenReadyToActivate);
        } else {
            screenReadyToActivate();
        }
    });
}

void ScreenManager::screenReadyToActivate() {
    if (_transitioning) {
        _transitionPlaysIn = FrameLoop::getInstance().frameCount() + 1;
        _updateCallEnabled = true;
        return;
    }
    _screenLayer->addChild(_entering.screen);
    _entering.screen->showScreen();
    if (_active.screen) putAwayActiveScreen();
    settle();
}

// The screen joins the layer only to have its picture taken: it is shown, drawn, hidden and
// removed again, and the animation then works with the picture.
void ScreenManager::playTransition() {
    Screen& screen = *_entering.screen;
    _screenLayer->addChild(_entering.screen);
    screen.onTransitionRender();
    _transitionManager->renderToSecondTexture(screen);
    screen.onTransitionStart();
    _screenLayer->removeChild(&screen);
    _transitionManager->startAnimation();
}

void ScreenManager::screenTransitionComplete() {
    // Without a change under way _entering is empty, and the lines below would use a null screen.
    if (!_transitioning) return;
    _screenLayer->addChild(_entering.screen);
    _entering.screen->showScreen();
    _screenLayer->removeChild(_transitionManager);
    settle();
}

void ScreenManager::settle() {
    // _entering is emptied before onScreenReady() runs, so changing() is already false and the
    // screen may ask for the next change from there.
    _active = std::exchange(_entering, {});
    _transitioning = false;
    _active.screen->onScreenReady();
    DataStorage::flushChangedStores();
    FrameLoop::getInstance().giveBackFreedMemory();  // what the screen that was left held
}

bool ScreenManager::onMobileKeyPressed(const KeyEvent& event) {
    // During a transition _active still names the screen that was left, which may be disposed, so
    // the key is consumed instead of reaching it.
    if (!_topLayer->onMobileKeyPropagate(event) || _transitioning) return false;
    return !_active.screen || _active.screen->onMobileKeyPropagate(event);
}

void ScreenManager::onMobileDeactivate() {
    _topLayer->onMobileDeactivate();
    if (!_transitioning && _active.screen) _active.screen->onMobileDeactivate();
}

void ScreenManager::onMobileActivate() {
    _topLayer->onMobileActivate();
    if (!_transitioning && _active.screen) _active.screen->onMobileActivate();
}

}  // namespace trx
