#pragma once

#include "game/display/fx/particles/DirectedParticle.hpp"

namespace trx {

/// A clod thrown up by a wheel, in front of the vehicle or behind it.
class ParticleMass : public DirectedParticle {
public:
    void _init(Texture* texture, Point position, double angle, double power, double weight, bool autoOrientedPath);
    void _update() override;

private:
    int _life = 0;
    bool _followsPath = false;
};

}  // namespace trx
