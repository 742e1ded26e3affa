/*
 * Switches a page on and off in two separate ways: activation decides whether it takes touches and
 * game events, showing decides whether it is visible. Registered objects are disabled while the
 * page is inactive, with their own values kept in a parallel list. The background colour is copied
 * at construction, so a new default leaves existing screens as they are.
 */
#include "kelve/screen/Screen.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"

namespace trx {

namespace {
struct ScreenDefaults {
    Color backgroundColor = 0;
};
}  // namespace

Color Screen::defaultBackgroundColor() {
    return singleton<ScreenDefaults>().backgroundColor;
}

void Screen::setDefaultBackgroundColor(Color color) {
    singleton<ScreenDefaults>().backgroundColor = color;
}

Screen::Screen() : GameEventOwner(static_cast<Sprite&>(*this)), backgroundColor(defaultBackgroundColor()) {}

void Screen::construct() {
    Sprite::construct();
    initialize();
}

void Screen::initialize() {
    setCatchingGameEvents(true);
}

void Screen::onDispose() {
    disposeOwnership();
    activeObjects.clear();
    activeObjectsEnableStates.clear();
    Sprite::onDispose();
}

Signal<>* Screen::activateScreen(const Value&) {
    activateListeners();
    setCatchingGameEvents(true);
    return nullptr;
}

void Screen::deactivateScreen() {
    deactivateListeners();
    setCatchingGameEvents(false);
}

void Screen::activateListeners() {
    for (std::size_t i = 0; i < activeObjects.size(); ++i) {
        // The stored function holds a bare pointer, so it may run only while the lifetime is
        // alive. Entries of dead objects stay, which keeps the two lists in step.
        if (activeObjects[i].lifetime.alive()) activeObjects[i].exchangeEnabled(activeObjectsEnableStates[i]);
    }
    setTouchable(true);
}

// Must alternate with activateListeners(): a second call in a row would save the false set by the
// first, and an object's own true would be lost.
void Screen::deactivateListeners() {
    for (std::size_t i = 0; i < activeObjects.size(); ++i) {
        if (activeObjects[i].lifetime.alive()) activeObjectsEnableStates[i] = activeObjects[i].exchangeEnabled(false);
    }
    setTouchable(false);
}

void Screen::showScreen() {
    Stage::getInstance().setColor(backgroundColor);
    setVisible(true);
}

void Screen::hideScreen() {
    setVisible(false);
}

void Screen::renderToTexture(RenderTexture& renderTexture) {
    renderTexture.clear(backgroundColor, 1);
    renderTexture.draw(*this);
}

void Screen::onTransitionRender() {
    Stage::getInstance().setColor(backgroundColor);
    showScreen();
}

void Screen::onTransitionStart() {
    hideScreen();
}

}  // namespace trx
