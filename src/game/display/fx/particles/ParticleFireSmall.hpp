#pragma once

#include "game/display/fx/particles/DirectedParticle.hpp"
#include "platform/display/BlendMode.hpp"

namespace trx {

/// A spark, or a wisp of an explosion's smoke. It ends when it has shrunk to nothing, so `scaleDown` must be above 0.
class ParticleFireSmall : public DirectedParticle {
public:
    ParticleFireSmall() : DirectedParticle(1) {}

    void _init(Texture* texture, Point position, double angle, double power, double scaleDown, double alphaDown,
               BlendMode blendMode);
    void _update() override;

private:
    double _scaleDown = 0;
    double _alphaDown = 0;
};

}  // namespace trx
