#pragma once

#include "game/display/fx/particles/AirborneParticle.hpp"

namespace trx {

/// A leaf that spins past behind the vehicle until it is well out of sight.
class ParticleWorldLeaf : public AirborneParticle {
public:
    ParticleWorldLeaf();

    void _init(Texture* texture, Point fromCamera, const Drift& drift = {});
    void _update() override;
};

}  // namespace trx
