/*
 * Blows a puff along with a steady upward drift, and sets its scale from its age.
 */
#include "game/display/fx/particles/ParticleSmoke.hpp"

#include "game/display/EmptyImage.hpp"
#include "platform/core/Random.hpp"

namespace trx {

void ParticleSmoke::_init(Texture* texture, Point position, double angle, double power, bool autoOrientedPath) {
    blow(texture, position, angle, power);
    _image->pivotCenter();
    _image->setScale(0.5);
    _frame = 0;
    _rise = 0.7 + 0.5 * randomUnit();
    _followsPath = autoOrientedPath;
}

void ParticleSmoke::_update() {
    if (const auto heading = advance({0, -_rise}); heading && _followsPath) _image->setRotation(*heading);
    // Of 55 frames, the first 8 swell it towards 2.5. It holds until frame 28, then shrinks to 0
    // at frame 55.
    if (const auto growth = _getT(0, 0.15, _frame / life)) _image->setScale(0.5 + 2 * *growth);
    if (const auto decay = _getT(0.5, 1, _frame / life)) _image->setScale(2.5 - 2.5 * *decay);
    _canRemove = _frame++ > life;
}

}  // namespace trx
