#pragma once

#include "game/display/fx/animation/Animation.hpp"

namespace trx {

/// A burst of stones.
class AnimationParticleDestruction : public Animation {
protected:
    void _init(ParticleGenerator& particleGenerator, AnimationManager& animationManager) override;
};

}  // namespace trx
