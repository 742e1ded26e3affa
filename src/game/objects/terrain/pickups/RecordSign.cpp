/*
 * Builds a sign from a board, one icon and a line of text. The driver and vehicle setters share
 * the same icon, so the later call replaces the earlier one's picture.
 */
#include "game/objects/terrain/pickups/RecordSign.hpp"

#include "game/display/ImageFactory.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

void RecordSign::construct() {
    Sprite::construct();
    _board = addChild(ImageFactory::getImage("sing_red"));
    _icon = addChild(ImageFactory::getImage());
    _icon->setVisible(false);

    _distance = addChild(GFont::_getFontStyleSmallWhite(28));
    _distance->_disposeWhenSetText = true;
    // The text field is as wide as the board, so centring the text in it centres it on the board.
    _distance->_setWidth(_board->width());
    _distance->_alignC();
    _distance->setY(134);
}

void RecordSign::_setDriverIcon(std::string_view driverId) {
    const Driver* driver = DriverPresets::getDriver(driverId);
    // An unknown id passes null, which hides the icon.
    showIcon(driver ? &driver->headTextureName : nullptr, 1, 40);
}

void RecordSign::_setVehicleIcon(std::string_view vehicleId) {
    const VehicleProperties* vehicle = VehiclePresets::getVehicleProperties(vehicleId);
    showIcon(vehicle ? &vehicle->previewTextureName : nullptr, 0.75, 5);
}

void RecordSign::_setRecord(std::string_view record) {
    _distance->_setText(record);
}

void RecordSign::showIcon(const std::string* textureName, double scale, double top) {
    // A null name and a texture that cannot be found end alike, with the icon hidden.
    Texture* texture = textureName ? AAssets::getTexture(*textureName) : nullptr;
    _icon->setVisible(texture != nullptr);
    _icon->setTexture(texture);
    _icon->setScale(scale);
    // The width is read after the new texture and scale are set, so the icon is centred as it now
    // appears. A board of 120 and an icon of 51 give 34.5, cut to 34 to keep x whole.
    _icon->setPosition(toInt32((_board->width() - _icon->width()) / 2), top);
}

}  // namespace trx
