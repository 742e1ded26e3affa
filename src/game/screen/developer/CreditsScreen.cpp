/*
 * Builds its page from plain coloured plates, with a way back, two buttons that reset data and a
 * set of links. The resets run callbacks through addAction(), while the links carry an id.
 */
#include "game/screen/developer/CreditsScreen.hpp"

#include "game/gameData/UserData.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "kelve/utils/RenderUtils.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

void CreditsScreen::initialize() {
    const Ref<Texture> green = RenderUtils::getTexture(30, 30, 0x00FF00);
    const Ref<Texture> red = RenderUtils::getTexture(30, 30, 0xFF0000);
    const Ref<Texture> yellow = RenderUtils::getTexture(30, 30, 0xFFFF00);
    const Ref<Texture> wide = RenderUtils::getTexture(60, 30, 0xFFFF00);
    addBackButton(make<Button>(green, yellow, red, nullptr, "Back"), 20);

    // Captures by reference, which holds because it is called only within initialize(); the button
    // keeps the action, not this lambda.
    const auto reset = [&](const char* text, double y, auto action) {
        addAction(make<Button>(wide, nullptr, nullptr, nullptr, text), {this, action})->setPosition(20, y);
    };
    reset("Clear data", 80, [] { UserData::current().clearData(); });
    reset("Reset Veh. Defs", 150, [] { VehicleDefinitionBank::getInstance().resetVehicleDefinitions(); });

    const auto link = [&](const char* text, const char* id, int width = 30) {
        // Plates are made for each link because the width varies: 120 for the logo, 30 for the
        // four small ones.
        const auto plate = [&](Color color) { return RenderUtils::getTexture(width, 30, color); };
        const auto button =
            addChild(make<Button>(plate(0x00FF00), plate(0xFFFF00), plate(0xFF0000), nullptr, text, id));
        button->setGlowFilter(glowFilter);
        button->setGlowOnHoverEnabled(true);
        registerActiveObject(button);
        return button;
    };
    const auto logo = link("KELV_WEB", KELV_WEB, 120);
    // Centres the logo: on a stage 800 wide, a logo 120 wide stands at x 340.
    logo->setPosition(half(Stage::getInstance().stageWidth() - logo->width()), 100);
    const std::vector links{link("FB", KELV_FACEBOOK), link("TW", KELV_TWITTER), link("YT", KELV_YOUTUBE),
                            link("GP", KELV_GOOGLE_PLUS)};
    GridAlign::left2Right(links, 4, 470, 420, 10, 10);
}

}  // namespace trx
