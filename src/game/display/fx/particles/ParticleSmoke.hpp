#pragma once

#include "game/display/fx/particles/DirectedParticle.hpp"

namespace trx {

/// A puff of exhaust: it rises, swells quickly, and shrinks away over the second half of its life.
class ParticleSmoke : public DirectedParticle {
public:
    void _init(Texture* texture, Point position, double angle, double power, bool autoOrientedPath);
    void _update() override;

private:
    static constexpr double life = 55;

    int _frame = 0;
    double _rise = 0;
    bool _followsPath = false;
};

}  // namespace trx
