#pragma once

#include "game/display/fx/particles/DirectedParticle.hpp"

namespace trx {

/// A tongue of flame that flares up and fades.
class ParticleFireBig : public DirectedParticle {
public:
    ParticleFireBig() : DirectedParticle(1) {}

    void _init(Texture* texture, Point position, double angle, double power);
    void _update() override;

private:
    int _frame = 0;
    double _life = 1;  // times only the flaring up; the flame ends by its alpha
};

}  // namespace trx
