#pragma once

#include "game/display/fx/particles/AParticle.hpp"

namespace trx {

/// A streak in the air that stretches with the camera's speed.
class ParticleWorldLine : public AParticle, public IParticleCameraOffset {
public:
    void _init(Texture* texture, Point fromCamera, double speed);
    void _setCameraOffset(double x, double y) override;
    void _update() override;

private:
    static constexpr int life = 120;

    Point _camera;
    double _cameraStep = 0;
    double _speed = 0;
    int _frame = 0;
};

}  // namespace trx
