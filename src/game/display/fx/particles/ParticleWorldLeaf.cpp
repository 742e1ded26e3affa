/*
 * Sails a leaf past the camera, turning it a little in each update and scaling it with the zoom.
 */
#include "game/display/fx/particles/ParticleWorldLeaf.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/LayerGroups.hpp"

namespace trx {

ParticleWorldLeaf::ParticleWorldLeaf() {
    _layerGroupId = LayerGroups::BACKGROUND_PARTICLES;
}

void ParticleWorldLeaf::_init(Texture* texture, Point fromCamera, const Drift& drift) {
    release(texture, fromCamera - Point{500, 350}, drift);
    _image->setScale(0.8 * _zoom);
}

void ParticleWorldLeaf::_update() {
    sail();
    _image->setRotation(_image->rotation() - 0.03);
    _image->setScale(0.8 * _zoom);
    // At a speed of 5, the path runs out after 321 updates; a camera 1300 away sideways ends it
    // sooner.
    _canRemove = _travelled > 1600 || std::abs(_start.x - _camera.x) > 1300;
}

}  // namespace trx
