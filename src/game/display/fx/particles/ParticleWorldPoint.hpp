#pragma once

#include "game/display/fx/particles/AirborneParticle.hpp"

namespace trx {

/// A mote in the air that grows in and shrinks away.
class ParticleWorldPoint : public AirborneParticle {
public:
    void _init(Texture* texture, Point fromCamera, const Drift& drift = {});
    void _update() override;

private:
    static constexpr double life = 120;

    int _frame = 0;
};

}  // namespace trx
