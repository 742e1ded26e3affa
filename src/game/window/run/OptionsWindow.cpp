#include "game/window/run/OptionsWindow.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/level/LevelEvents.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/SoundButton3S.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite3D.hpp"

namespace trx {

void OptionsWindow::initialize() {
    constexpr int spacing = 15;
    setCloseOnBackKeyPress(true);
    setCloseOnBarrierClick(false);

    const auto giveUp =
        graphics->addChild(o_createSmallButton("btn_ico_surrender", false, LevelEvents::GAME_OVER_WINDOW));
    giveUp->setReleaseCallback({this, &OptionsWindow::surrender});

    const auto sound = graphics->addChild(make<SoundButton3S>(AAssets::getTexture(ButtonFactory::SMALL)));
    sound->name = "soundBtn";
    sound->setUpIcons(imageOf("btn_ico_sound1"), imageOf("btn_ico_sound2"), imageOf("btn_ico_sound3"));
    ButtonFactory::dress(*sound);

    const Point grid = GridAlign::left2Right({giveUp, sound}, 3, spacing, spacing, spacing, spacing);
    updateBackground(toInt32(grid.x + 2 * spacing + closeBtn->width()), toInt32(grid.y + 2 * spacing));
    ABasicExternalWindow::initialize();
    centerGraphics();
}

void OptionsWindow::surrender() {
    processGameEvent(LevelEvents::GAME_OVER_WINDOW);
    requestClose();
}

}  // namespace trx
