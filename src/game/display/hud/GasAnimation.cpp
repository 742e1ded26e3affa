/*
 * Lifts, enlarges and fades a fuel can by a fixed amount per update, then gives the image back and
 * reports completion.
 */
#include "game/display/hud/GasAnimation.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/ImageFactory.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

void GasAnimation::construct() {
    SceneSprite::construct();
    const auto container = make<Sprite>();
    _image = container->addChild(ImageFactory::getImage("ico_gas"));
    _image->pivotCenter();
    setView(container);
}

void GasAnimation::_setPosition(int x, int y) {
    _image->setPosition(x, y);
}

void GasAnimation::update(double timeDelta) {
    SceneSprite::update(timeDelta);
    // Updates may go on after the end, when the image has been handed back.
    if (!_image) return;
    _image->setAlpha(_image->alpha() - 0.05);
    _image->setScale(_image->scaleX() + 0.02);
    // The rise speeds up: 2, 2.3, 2.6 and so on.
    _image->setY(_image->y() - 2 - _speedUp);
    _speedUp += 0.3;
    if (_image->alpha() > 0) return;

    ImageFactory::setImage(std::exchange(_image, nullptr));
    // The member is emptied before the call, so the callback cannot run twice.
    std::exchange(_callBackCompleted, {})();
}

}  // namespace trx
