/*
 * Drives a flame that swells fast at first, then grows slowly while its alpha runs out.
 */
#include "game/display/fx/particles/ParticleFireBig.hpp"

#include "game/display/EmptyImage.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Random.hpp"

namespace trx {

void ParticleFireBig::_init(Texture* texture, Point position, double angle, double power) {
    blow(texture, position, angle, power);
    _image->pivotCenterDown();
    _image->setBlendMode(BlendMode::Add);
    _image->setScale(0.3);
    _frame = 0;
    _life = toInt32(20 + 20 * randomUnit());
}

void ParticleFireBig::_update() {
    advance();
    // With a life of 20, frames 0, 1 and 2 set 0.3, 0.8 and 1.3. The negative shrinkage below adds
    // 0.02 a frame.
    if (const auto growth = _getT(0, 0.1, _frame++ / _life)) _image->setScale(0.3 + *growth);
    dwindle(-0.02, 0.03);
    _canRemove = _image->alpha() <= 0;
}

}  // namespace trx
