/*
 * Moves a streak left at its own speed and takes its length from the camera's last horizontal
 * step.
 */
#include "game/display/fx/particles/ParticleWorldLine.hpp"

#include "game/display/EmptyImage.hpp"

namespace trx {

void ParticleWorldLine::_setCameraOffset(double x, double y) {
    // The step needs the old position, so it is taken before that is overwritten. A camera at rest
    // gives a length of 0.
    _cameraStep = x - _camera.x;
    _camera = {x, y};
}

void ParticleWorldLine::_init(Texture* texture, Point fromCamera, double speed) {
    show(texture, _camera + fromCamera - Point{0, 300}, 0);
    _image->pivotCustom(0, 0.5);
    _image->setScaleY(0.4);
    _speed = speed;
    _frame = 0;
}

void ParticleWorldLine::_update() {
    _image->setX(_image->x() - _speed);
    _image->setScaleX(_cameraStep);
    _canRemove = _frame++ > life;
}

}  // namespace trx
