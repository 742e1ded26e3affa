#pragma once

#include "platform/core/Object.hpp"

namespace trx {

class SceneSprite;
class Sound;

/// The voice of one scene object.
class SpatialSound {
public:
    explicit SpatialSound(const SceneSprite& source);

    /// Plays through the SoundSpace of the object's scene; directly where there is none.
    void play(Sound& sound) const;

private:
    Weak<const SceneSprite> _source;
};

}  // namespace trx
