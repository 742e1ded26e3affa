/*
 * Adds a spin and a fixed lifetime to the thrown particle.
 */
#pragma once

#include "game/display/fx/particles/DirectedParticle.hpp"

namespace trx {

/// A tumbling stone, behind the vehicle.
class ParticleMassAdvanced : public DirectedParticle {
public:
    ParticleMassAdvanced();

    void _init(Texture* texture, Point position, double angle, double power, double weight, bool autoOrientedPath,
               double powerRotation);
    void _update() override;

private:
    // Frames left; the stone goes once this is below zero.
    int _life = 0;
    bool _followsPath = false;
    // Radians turned since the spawn, apart from the heading.
    double _spin = 0;
    double _spinStep = 0;
};

}  // namespace trx
