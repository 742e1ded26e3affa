/*
 * Lines up a give-up button and a sound button, fits the background around them and centres the
 * result. Giving up sends the run's game-over event and then closes the window.
 */
#include "game/window/run/OptionsWindow.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/level/LevelEvents.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/SoundButton3S.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite3D.hpp"

namespace trx {

namespace {
constexpr int columns = 3;
constexpr int margin = 15;
constexpr int spacing = 15;
}  // namespace

void OptionsWindow::initialize() {
    setCloseOnBackKeyPress(true);
    // The back key closes the window, but a tap beside it does not.
    setCloseOnBarrierClick(false);

    const auto giveUp = o_createSmallButton("btn_ico_surrender", false, LevelEvents::GAME_OVER_WINDOW);
    giveUp->setReleaseCallback({this, &OptionsWindow::surrender});

    const auto sound = make<SoundButton3S>(AAssets::getTexture(ButtonFactory::SMALL));
    sound->name = "soundBtn";
    sound->setUpIcons(imageOf("btn_ico_sound1"), imageOf("btn_ico_sound2"), imageOf("btn_ico_sound3"));
    ButtonFactory::dress(*sound);

    graphics->addChild(giveUp);
    graphics->addChild(sound);
    // The background is sized from this extent. An extent of 165 and a close button 60 wide give
    // 165 + 30 + 60 = 255, so `closeBtn` must exist before the base class's initialize() runs
    // below.
    const Point content = GridAlign::left2Right({giveUp.get(), sound.get()}, columns, margin, margin, spacing, spacing);
    // The close button has a column of its own, right of the buttons.
    updateBackground(toInt32(content.x + 2 * margin + closeBtn->width()), toInt32(content.y + 2 * margin));
    ABasicExternalWindow::initialize();
    centerGraphics();
}

void OptionsWindow::surrender() {
    // Sent while the window is still open; closing is asked for afterwards.
    processGameEvent(LevelEvents::GAME_OVER_WINDOW);
    requestClose();
}

}  // namespace trx
