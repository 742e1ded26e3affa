/*
 * Routes a sound through the first SoundSpace in its source's scene; if the source is gone, has no
 * scene, or the scene has no SoundSpace, the sound plays directly and is not placed.
 */
#include "platform/scene/SpatialSound.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneSprite.hpp"
#include "platform/scene/SoundSpace.hpp"

namespace trx {

SpatialSound::SpatialSound(const SceneSprite& source) : _source(&source) {}

void SpatialSound::play(Sound& sound) const {
    const Scene* scene = _source ? _source->scene() : nullptr;
    if (SoundSpace* space = scene ? scene->getFirstObjectByType<SoundSpace>() : nullptr) {
        space->play(sound, *_source);
    } else {
        sound.play();
    }
}

}  // namespace trx
