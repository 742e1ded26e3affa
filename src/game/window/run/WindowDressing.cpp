/*
 * Small builders shared by the windows of a run: each makes one display object, sets it up and
 * adds it to the given parent. Children are added in call order, so an inset has to come before
 * whatever lies on it.
 */
#include "game/window/run/WindowDressing.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/Scale9Aliases.hpp"
#include "game/display/ui/driver/DriverBodySprite.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/NineSliceImage.hpp"

namespace trx {

Ref<MTextField> addLabel(Sprite& parent, std::string_view text, double size, Color color, Point anchor,
                         Point position) {
    auto label = parent.addChild(GFont::_getFontStyleLargeWhite(size, color));
    label->_setText(text);
    // Comes after the text is set, because where the anchor falls depends on the label's size.
    place(*label, anchor, position);
    return label;
}

void addInset(Sprite& parent, const Rectangle& area, double darkness) {
    const auto inset = parent.addChild(AAssets::getScale9Image(Scale9Aliases::BASIC));
    // Black at partial opacity makes a shade: 0.3 lets 70% of what is beneath show through.
    inset->setColor(0x000000);
    inset->setAlpha(darkness);
    inset->setPosition(area.x, area.y);
    inset->setSize(area.width, area.height);
}

void addDriverFigure(Sprite& parent, std::string_view driverID, Point feet, double scale) {
    const auto figure = parent.addChild(make<DriverBodySprite>());
    figure->_setDriverGraphic(DriverPresets::getDriverBaseTextureName(driverID));
    figure->setScale(scale);
    figure->setPosition(feet);
}

}  // namespace trx
