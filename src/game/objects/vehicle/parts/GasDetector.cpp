/*
 * Shows a gas sign with a distance in whole metres beside it.
 */
#include "game/objects/vehicle/parts/GasDetector.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/Image.hpp"

namespace trx {

void GasDetector::construct() {
    Sprite::construct();
    addChild(make<Image>(AAssets::getTexture("ico_sign_gas")));
    // Made once here, so construct() has to run before _setGasDistance() uses the field.
    _distance = addChild(GFont::_getFontStyleLargeWhite(22));
    _distance->setPosition(54, 20);
    _distance->_disposeWhenSetText = true;
}

void GasDetector::_setGasDistance(int metres) {
    // The unit follows without a space: 120 gives "120m".
    _distance->_setText(std::to_string(metres) + "m");
}

}  // namespace trx
