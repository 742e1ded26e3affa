#include "game/window/run/OptionsWindow.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/level/LevelEvents.hpp"
#include "game/window/ButtonTray.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/SoundButton3S.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite3D.hpp"

namespace trx {

void OptionsWindow::initialize() {
    setCloseOnBackKeyPress(true);
    setCloseOnBarrierClick(false);

    const auto giveUp = o_createSmallButton("btn_ico_surrender", false, LevelEvents::GAME_OVER_WINDOW);
    giveUp->setReleaseCallback({this, &OptionsWindow::surrender});

    const auto sound = make<SoundButton3S>(AAssets::getTexture(ButtonFactory::SMALL));
    sound->name = "soundBtn";
    sound->setUpIcons(imageOf("btn_ico_sound1"), imageOf("btn_ico_sound2"), imageOf("btn_ico_sound3"));
    ButtonFactory::dress(*sound);

    const Point panel = addButtonTray(*graphics, {giveUp, sound});
    updateBackground(toInt32(panel.x), toInt32(panel.y));
    ABasicExternalWindow::initialize();
    centerGraphics();
}

void OptionsWindow::surrender() {
    processGameEvent(LevelEvents::GAME_OVER_WINDOW);
    requestClose();
}

}  // namespace trx
