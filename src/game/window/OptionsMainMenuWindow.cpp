/*
 * Lays out a single sound button and sizes the window round it. The back key closes the window,
 * but a tap beside it does not.
 */
#include "game/window/OptionsMainMenuWindow.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/SoundButton3S.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

namespace {
constexpr int margin = 15;
}

OptionsMainMenuWindow::OptionsMainMenuWindow(Value params) : ABasicExternalWindow(std::move(params)) {
    setCloseOnBackKeyPress(true);
    setCloseOnBarrierClick(false);
}

void OptionsMainMenuWindow::initialize() {
    // One plate serves all three states of the button, so the icons alone tell them apart.
    Texture* const plate = AAssets::getTexture(ButtonFactory::SMALL);
    const auto sound = make<SoundButton3S>(plate, plate, plate);
    sound->name = "sound";
    ButtonFactory::dress(*sound);
    sound->setUpIcons(imageOf("btn_ico_sound1"), imageOf("btn_ico_sound2"), imageOf("btn_ico_sound3"));

    graphics->addChild(sound);

    const Point extent = GridAlign::left2Right(sound, 3, margin, margin, margin, margin);
    // Only the width makes room for the close button: a grid 80 wide and a close button 40 wide
    // give 80 + 30 + 40 = 150.
    updateBackground(toInt32(extent.x) + 2 * margin + toInt32(closeBtn->width()), toInt32(extent.y) + 2 * margin);
    ABasicExternalWindow::initialize();
    centerGraphics();
}

}  // namespace trx
