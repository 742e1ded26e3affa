#pragma once

#include "game/display/fx/particles/ParticleCustomFlareFire.hpp"

namespace trx {

/// The glow at the exhaust on pulling away, which fades from its first frame and is gone after a hundred.
class ParticleFlareFire : public ParticleCustomFlareFire {
public:
    void _init(Texture* texture, LinkedPoint linkedPoint) {
        ParticleCustomFlareFire::_init(texture, std::move(linkedPoint), 1, 0);
        fade(0.01, 0.01);
    }
};

}  // namespace trx
