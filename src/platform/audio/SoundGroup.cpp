/*
 * Stores a group's settings and has its living sounds apply their levels again.
 */
#include "platform/audio/SoundGroup.hpp"

#include "platform/audio/Sound.hpp"

#include <algorithm>

namespace trx {

void SoundGroup::setMute(bool mute) {
    _mute = mute;
    applyLevels();
}

void SoundGroup::setVolume(double volume) {
    // The comparison is false for NaN, so NaN becomes 0 just as a negative volume does; 1.7
    // becomes 1.
    _volume = volume > 0 ? std::min(volume, 1.0) : 0;
    applyLevels();
}

void SoundGroup::applyLevels() {
    for (Sound* sound : _sounds) {
        if (sound) sound->applyLevels();
    }
}

}  // namespace trx
