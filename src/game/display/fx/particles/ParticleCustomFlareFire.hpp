#pragma once

#include "game/display/fx/particles/AParticle.hpp"

namespace trx {

/// A glow that stays on a moving point, at full strength until it is told to fade.
class ParticleCustomFlareFire : public AParticle {
public:
    ParticleCustomFlareFire() : AParticle(1) {}

    void _init(Texture* texture, LinkedPoint linkedPoint, double size, double angle);
    /// `fadeOut` is the alpha that it loses each frame.
    void _fadeOut(double fadeOut = 0.02) { fade(0.02, fadeOut); }
    void _update() override;

protected:
    void fade(double scaleDown, double alphaDown);

private:
    LinkedPoint _linkedPoint;
    double _scaleDown = 0;
    double _alphaDown = 0;
};

}  // namespace trx
