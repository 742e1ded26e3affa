#pragma once

#include "platform/audio/Mixer.hpp"
#include "platform/core/Object.hpp"

#include <string>
#include <vector>

namespace trx {

class SoundClip;
class SoundGroup;

/// Where a playback stands relative to the listener.
struct SoundPlacement {
    double gain = 1;  ///< 0 to 1
    double pan = 0;   ///< -1 (left) to 1
};

/// A clip registered with the SoundManager under a name. Its playbacks overlap. They are timed on the runtime clock, so
/// isPlaying() is right whether or not anything can be heard; one that the audio device ends sooner, or cannot start,
/// ends then.
class Sound : public Object {
public:
    static constexpr int endless = -1;
    using PlaybackId = unsigned;

    Sound(std::string name, Ref<SoundClip> clip, SoundGroup& group, bool permanent);

    const std::string& name() const { return _name; }
    SoundGroup& group() const { return *_group; }
    /// A permanent sound goes on through SoundManager::stopAll().
    bool permanent() const { return _permanent; }
    /// Of one pass, in milliseconds.
    double length() const;

    /// 0 to 1. A change reaches the playbacks under way.
    double volume() const { return _volume; }
    void setVolume(double volume);
    /// A muted sound still plays, unheard.
    bool mute() const { return _mute; }
    void setMute(bool mute);
    /// What is heard of it, with the mutes and its group's volume.
    double audibleVolume() const;

    /// Passes after the first, or `endless`, for the playbacks started from now on.
    int loops() const { return _loops; }
    void setLoops(int loops) { _loops = loops; }

    /// Starts one more playback from the beginning.
    PlaybackId play(SoundPlacement placement = {});
    /// Moves a playback; false once it has ended.
    bool place(PlaybackId id, SoundPlacement placement);
    /// Ends every playback.
    void stop();
    bool isPlaying() const;

protected:
    void onDispose() override;

private:
    friend class SoundGroup;

    struct Playback {
        PlaybackId id = 0;
        double endsAt = 0;  ///< on the runtime clock
        SoundPlacement placement;
        Mixer::Voice voice;
    };

    static bool hasEnded(const Playback& playback);
    void forgetEndedPlaybacks();
    void applyLevels();

    std::string _name;
    Ref<SoundClip> _clip;
    Ref<SoundGroup> _group;
    bool _permanent;
    double _volume = 1;
    bool _mute = false;
    int _loops = 0;
    std::vector<Playback> _playbacks;
    PlaybackId _lastId = 0;
};

}  // namespace trx
