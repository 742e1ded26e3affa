/*
 * Throws a stone that spins as it falls, and removes it by its frame count alone, without fading
 * it.
 */
#include "game/display/fx/particles/ParticleMassAdvanced.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/LayerGroups.hpp"
#include "game/display/fx/math/MathGeometric.hpp"

namespace trx {

ParticleMassAdvanced::ParticleMassAdvanced() {
    _layerGroupId = LayerGroups::BACKGROUND_PARTICLES;
}

void ParticleMassAdvanced::_init(Texture* texture, Point position, double angle, double power, double weight,
                                 bool autoOrientedPath, double powerRotation) {
    hurl(texture, position, MathGeometric::_angleNormalize2(angle), power, weight);
    if (!autoOrientedPath) _image->setRotation(0);
    _image->pivotCenter();
    _life = 90;
    _followsPath = autoOrientedPath;
    // The spin adds up over the frames, so a reused stone must start again from zero.
    _spin = 0;
    _spinStep = powerRotation;
}

void ParticleMassAdvanced::_update() {
    const auto heading = advance();
    _spin += _spinStep;
    // The spin comes on top of the heading; a step without movement counts as heading 0.
    _image->setRotation(_followsPath ? heading.value_or(0) + _spin : _spin);
    // The count is tested before it drops, so 90 lasts until the 92nd update.
    _canRemove = _life-- < 0;
}

}  // namespace trx
