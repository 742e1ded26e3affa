/*
 * Blows a particle along while its scale and alpha fall at rates chosen for the spawn.
 */
#include "game/display/fx/particles/ParticleFireSmall.hpp"

#include "game/display/EmptyImage.hpp"

namespace trx {

void ParticleFireSmall::_init(Texture* texture, Point position, double angle, double power, double scaleDown,
                              double alphaDown, BlendMode blendMode) {
    blow(texture, position, angle, power);
    _image->pivotCenterDown();
    _image->setBlendMode(blendMode);
    _scaleDown = scaleDown;
    _alphaDown = alphaDown;
}

void ParticleFireSmall::_update() {
    advance();
    dwindle(_scaleDown, _alphaDown);
    // Only the scale counts here: from 1, with a `scaleDown` of 0.04, it takes about 25 frames.
    _canRemove = _image->scaleX() <= 0;
}

}  // namespace trx
