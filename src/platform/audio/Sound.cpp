/*
 * Times each playback on the runtime clock and passes what should be heard to the Mixer. A
 * playback ends at its computed time or when the mixer reports its voice ended, whichever comes
 * first. Ended entries stay in the list until the next play(), place() or stop(), so isPlaying()
 * tests each one.
 */
#include "platform/audio/Sound.hpp"

#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundGroup.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/Clock.hpp"

#include <algorithm>
#include <limits>

namespace trx {
namespace {

double now() {
    return Clock::getInstance().now();
}

}  // namespace

Sound::Sound(std::string name, Ref<SoundClip> clip, SoundGroup& group, bool permanent)
    : _name(std::move(name)), _clip(std::move(clip)), _group(&group), _permanent(permanent) {}

double Sound::length() const {
    return _clip->length();
}

void Sound::setVolume(double volume) {
    // NaN fails the comparison too, and becomes 0.
    _volume = volume > 0 ? std::min(volume, 1.0) : 0;
    applyLevels();
}

void Sound::setMute(bool mute) {
    _mute = mute;
    applyLevels();
}

double Sound::audibleVolume() const {
    return _mute || _group->mute() ? 0 : _volume * _group->volume();
}

Sound::PlaybackId Sound::play(SoundPlacement placement) {
    forgetEndedPlaybacks();
    // With 2 loops, a clip of 1000 ms ends after 3000 ms. An endless one gets infinity, which the
    // clock never reaches.
    const double duration = _loops < 0 ? std::numeric_limits<double>::infinity() : length() * (_loops + 1.0);
    const auto voice = Mixer::getInstance().play(*_clip, _loops, audibleVolume() * placement.gain, placement.pan);
    _playbacks.push_back({++_lastId, now() + duration, placement, voice});
    return _lastId;
}

bool Sound::place(PlaybackId id, SoundPlacement placement) {
    forgetEndedPlaybacks();
    const auto playback = std::ranges::find(_playbacks, id, &Playback::id);
    if (playback == _playbacks.end()) return false;
    playback->placement = placement;
    applyLevels();
    return true;
}

void Sound::stop() {
    // There may be no mixer here; the list is cleared either way.
    if (Mixer* mixer = existingSingleton<Mixer>()) {
        for (const Playback& playback : _playbacks) mixer->stop(playback.voice);
    }
    _playbacks.clear();
}

bool Sound::isPlaying() const {
    return std::ranges::any_of(_playbacks, [](const Playback& playback) { return !hasEnded(playback); });
}

void Sound::onDispose() {
    stop();
    Object::onDispose();
}

void Sound::forgetEndedPlaybacks() {
    std::erase_if(_playbacks, hasEnded);
}

// With the device closed, a voice has serial 0 and the mixer never ends it, so the clock alone
// decides.
bool Sound::hasEnded(const Playback& playback) {
    if (now() >= playback.endsAt) return true;
    const Mixer* mixer = existingSingleton<Mixer>();
    return mixer && mixer->hasEnded(playback.voice);
}

void Sound::applyLevels() {
    for (const Playback& playback : _playbacks) {
        // Recomputed from the stored placement: a volume of 0.5, a group at 0.8 and a gain of 0.5
        // give 0.2.
        Mixer::getInstance().adjust(playback.voice, audibleVolume() * playback.placement.gain, playback.placement.pan);
    }
}

}  // namespace trx
