/*
 * Keeps a light particle on a straight path with a sine sway across it, and shifts it against the
 * camera's movement. The camera must be set before release(), which takes the start from it.
 */
#include "game/display/fx/particles/AirborneParticle.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/fx/math/MathGeometric.hpp"
#include "platform/core/Random.hpp"

namespace trx {

void AirborneParticle::release(Texture* texture, Point fromCamera, const Drift& drift) {
    _drift = drift;
    _start = _camera + fromCamera;
    _direction = MathGeometric::_getVectorByAngle(drift.angle);
    _travelled = 0;
    _phase = drift.startSingAngle;
    _depth = 0.3 + 0.3 * randomUnit();
    show(texture, _start, drift.angle);
    _image->pivotCenter();
}

void AirborneParticle::sail() {
    _travelled += _drift.speed;
    _phase += _drift.amlitudeSpeed;
    const Point sway = MathGeometric::_getRightNormal(_direction) * (std::sin(_phase) * _drift.diffusion);
    // With a depth of 0.5, a camera that has moved 100 right puts the image 50 further left.
    _image->setPosition(_start + _direction * _travelled + sway + (_start - _camera) * _depth);
}

}  // namespace trx
