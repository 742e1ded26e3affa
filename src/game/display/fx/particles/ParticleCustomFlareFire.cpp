/*
 * Keeps a glow on a linked point and takes the fading rates off it in each update until its alpha
 * is used up.
 */
#include "game/display/fx/particles/ParticleCustomFlareFire.hpp"

#include "game/display/EmptyImage.hpp"

namespace trx {

void ParticleCustomFlareFire::_init(Texture* texture, LinkedPoint linkedPoint, double size, double angle) {
    _linkedPoint = std::move(linkedPoint);
    show(texture, _linkedPoint().value_or(Point{}), angle);
    _image->pivotCenter();
    _image->setBlendMode(BlendMode::Add);
    _image->setScale(size);
    // A pooled glow may still have the rates of its last fade.
    fade(0, 0);
}

void ParticleCustomFlareFire::fade(double scaleDown, double alphaDown) {
    _scaleDown = scaleDown;
    _alphaDown = alphaDown;
}

void ParticleCustomFlareFire::_update() {
    // Once the point is gone, the glow stays where it last was.
    if (const auto point = _linkedPoint()) _image->setPosition(*point);
    dwindle(_scaleDown, _alphaDown);
    _canRemove = _image->alpha() <= 0;
}

}  // namespace trx
