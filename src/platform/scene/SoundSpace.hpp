#pragma once

#include "platform/audio/Sound.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/scene/SceneObject.hpp"

#include <vector>

namespace trx {

class SceneSprite;

/// Places sounds by where their objects are in the camera's view: in view they are at full volume, and they fade out
/// over one more view's width.
class SoundSpace : public SceneObject {
public:
    using SceneObject::SceneObject;

    /// The playback follows `source` for as long as both last.
    void play(Sound& sound, const SceneSprite& source);
    SoundPlacement placementAt(Point position) const;

    void update(double timeDelta) override;

protected:
    void initialize() override;
    /// Takes the listener's place from the camera; once a frame.
    virtual void updateCameraProperties();

private:
    struct Playback {
        Weak<Sound> sound;
        Sound::PlaybackId id = 0;
        Weak<const SceneSprite> source;
    };

    Rectangle _inView;
    std::vector<Playback> _playbacks;
};

}  // namespace trx
