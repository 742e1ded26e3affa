/*
 * Throws a clod that falls, fades and may turn along its path, until its frames or its alpha run
 * out.
 */
#include "game/display/fx/particles/ParticleMass.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/LayerGroups.hpp"
#include "game/display/fx/math/MathGeometric.hpp"
#include "platform/core/Random.hpp"

namespace trx {

// The layer group is drawn anew for each spawn. Straight up is 0, so an angle of 0.2 is 2.94 from
// pi, above the limit of 2.88, and the clod keeps its launch rotation.
void ParticleMass::_init(Texture* texture, Point position, double angle, double power, double weight,
                         bool autoOrientedPath) {
    _layerGroupId = randomUnit() > 0.5 ? LayerGroups::FOREGROUND_PARTICLES : LayerGroups::BACKGROUND_PARTICLES;
    angle = MathGeometric::_angleNormalize2(angle);
    hurl(texture, position, angle, power, weight);
    if (!autoOrientedPath) _image->setRotation(0);
    _image->pivotCenterDown();
    _life = toInt32(20 + 20 * randomUnit());
    // Thrown nearly straight up, it would flip over at the top of its path.
    _followsPath = autoOrientedPath && std::abs(pi - angle) <= 2.88;
}

void ParticleMass::_update() {
    if (const auto heading = advance(); heading && _followsPath) _image->setRotation(*heading);
    dwindle(0.003, 0.022);
    _canRemove = _life-- < 0 || _image->alpha() <= 0;
}

}  // namespace trx
