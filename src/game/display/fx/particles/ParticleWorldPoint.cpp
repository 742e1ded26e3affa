/*
 * Sails a mote through the view and sets its scale from its age.
 */
#include "game/display/fx/particles/ParticleWorldPoint.hpp"

#include "game/display/EmptyImage.hpp"

namespace trx {

void ParticleWorldPoint::_init(Texture* texture, Point fromCamera, const Drift& drift) {
    release(texture, fromCamera - Point{0, 300}, drift);
    _frame = 0;
}

void ParticleWorldPoint::_update() {
    sail();
    // Of 120 frames, it grows until frame 18, holds full size until 60 and is down to 0 at 120.
    if (const auto growth = _getT(0, 0.15, _frame / life)) _image->setScale(*growth);
    if (const auto decay = _getT(0.5, 1, _frame / life)) _image->setScale(1 - *decay);
    _canRemove = _frame++ > life;
}

}  // namespace trx
