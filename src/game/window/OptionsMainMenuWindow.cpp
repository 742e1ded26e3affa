#include "game/window/OptionsMainMenuWindow.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/window/ButtonTray.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/SoundButton3S.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

OptionsMainMenuWindow::OptionsMainMenuWindow(Value params) : ABasicExternalWindow(std::move(params)) {
    setCloseOnBackKeyPress(true);
    setCloseOnBarrierClick(false);
}

void OptionsMainMenuWindow::initialize() {
    Texture* const plate = AAssets::getTexture(ButtonFactory::SMALL);
    const auto sound = make<SoundButton3S>(plate, plate, plate);
    sound->name = "sound";
    ButtonFactory::dress(*sound);
    sound->setUpIcons(imageOf("btn_ico_sound1"), imageOf("btn_ico_sound2"), imageOf("btn_ico_sound3"));

    const Point panel = addButtonTray(*graphics, {sound});
    updateBackground(toInt32(panel.x), toInt32(panel.y));
    ABasicExternalWindow::initialize();
    centerGraphics();
}

}  // namespace trx
