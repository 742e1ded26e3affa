/*
 * Turns a world position into gain and pan relative to the camera's visible area, and places the
 * running sounds anew in each update. A playback is dropped once its sound or source is gone or
 * place() returns false.
 */
#include "platform/scene/SoundSpace.hpp"

#include "platform/scene/Camera.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneSprite.hpp"

#include <algorithm>

namespace trx {

void SoundSpace::play(Sound& sound, const SceneSprite& source) {
    _playbacks.push_back({&sound, sound.play(placementAt(source.position())), &source});
}

SoundPlacement SoundSpace::placementAt(Point position) const {
    if (_inView.empty()) return {};
    // Distance counts in view widths on both axes. With a view 800 wide, a source 800 to the right
    // of the centre has offset 1, so gain 0.5 and pan 1. Gain is full up to offset 0.5 and zero
    // from 1.5.
    const Point offset = (position - _inView.center()) / _inView.width;
    return {.gain = std::clamp(1.5 - offset.length(), 0.0, 1.0), .pan = std::clamp(offset.x, -1.0, 1.0)};
}

void SoundSpace::update(double timeDelta) {
    SceneObject::update(timeDelta);
    updateCameraProperties();
    std::erase_if(_playbacks, [this](const Playback& playback) {
        return !playback.sound || !playback.source ||
               !playback.sound->place(playback.id, placementAt(playback.source->position()));
    });
}

void SoundSpace::initialize() {
    SceneObject::initialize();
    // Lets a sound that is played before the first update be placed by the real view.
    _inView = scene()->camera().visibleArea();
}

void SoundSpace::updateCameraProperties() {
    _inView = scene()->camera().visibleArea();
}

}  // namespace trx
