/*
 * Builds screens that start out of sight, and makes and wires the buttons that derived screens put
 * on them.
 */
#include "game/screen/developer/DeveloperScreen.hpp"

#include "kelve/assets/AAssets.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

void DeveloperScreen::construct() {
    ACreditsScreen::construct();
    deactivateScreen();
    hideScreen();
}

void DeveloperScreen::addBackButton(const Ref<Button>& button, double x) {
    // Measured up from the bottom edge: on a stage 600 high, a button 50 high stands at y 540,
    // which leaves 10 below it.
    addChild(button)->setPosition(x, Stage::getInstance().stageHeight() - button->height() - 10);
    button->setUpReleaseGameEventDispatch(ScreenNavID::CHANGE_SCREEN, true,
                                          Value::map({{ScreenNavID::SCREEN_KEY, ScreenNavID::SCREEN_PREVIOUS}}));
    registerActiveObject(button);
}

Ref<Button> DeveloperScreen::addAction(const Ref<Button>& button, Button::Handler action) {
    button->name = button->text();
    // Without this, a release could raise an event as well as run the callback.
    button->releaseEventDispatchEnabled = false;
    button->setReleaseCallback(std::move(action));
    return addChild(button);
}

Ref<Button> DeveloperScreen::plateButton(const char* text) {
    const auto button = make<Button>(AAssets::getTexture("btn_maly_bg1"), nullptr, nullptr, nullptr, text);
    // Negative inflation draws the text area in by 7 on each side, clear of the plate's edge.
    button->setTextBounds(button->textBounds().inflated(-7, -7));
    return button;
}

}  // namespace trx
