/*
 * Stacks body, hand and head upwards from the origin and changes drivers by swapping the three
 * textures.
 */
#include "game/display/ui/driver/DriverBodySprite.hpp"

#include "game/display/ui/Fitting.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

DriverBodySprite::DriverBodySprite()
    : bodyImg(imageOf("body_max")), handImg(imageOf("hand_max")), headImg(imageOf("head_max")) {}

void DriverBodySprite::construct() {
    Sprite::construct();
    const double bodyHeight = bodyImg->height();
    addChild(bodyImg)->setPosition(-half(bodyImg->width()), -bodyHeight);

    addChild(handImg)->setPivot(half(handImg->width()), half(handImg->height()));
    handImg->setY(-0.7 * bodyHeight);
    handImg->setRotation(-0.8 * pi);

    addChild(headImg)->alignPivot();
    // A body 100 high and a head 40 high put the head's pivot at -110, and the hand's at -70.
    headImg->setY(-bodyHeight - 0.25 * headImg->height());
}

// Swaps textures only; positions and pivots stay as construct() measured them on the first set.
void DriverBodySprite::_setDriverGraphic(const std::string& baseTextureName, bool /*locked*/) {
    bodyImg->setTexture(AAssets::getTexture("body_" + baseTextureName));
    handImg->setTexture(AAssets::getTexture("hand_" + baseTextureName));
    headImg->setTexture(AAssets::getTexture("head_" + baseTextureName));
}

}  // namespace trx
