/*
 * Keeps one endless SoundSafeLoop going and eases its sound's volume towards a target on the frame
 * loop's Timers phase. The loop is created by the first fade and dropped by _stop(), so a later
 * fade begins a new one.
 */
#include "game/utils/sound/InfiniteSoundLoop.hpp"

#include "platform/audio/Sound.hpp"
#include "platform/runtime/FrameLoop.hpp"

#include <cmath>

namespace trx {

InfiniteSoundLoop::InfiniteSoundLoop(std::string soundId, double offset, bool whenVolume0Dispose)
    : _soundId(std::move(soundId)), _offset(offset), _stopsAtSilence(whenVolume0Dispose) {
    FrameLoop::getInstance().on(FrameLoop::Phase::Timers).add(this, &InfiniteSoundLoop::tick);
}

InfiniteSoundLoop::~InfiniteSoundLoop() {
    _stop();
}

void InfiniteSoundLoop::_playFromTo(double startVolume, double endVolume, double time) {
    if (_disposed) return;
    // A fade on a loop that already exists changes volume and target without restarting the sound.
    const bool isNew = !_loop;
    if (isNew) _loop.emplace(_soundId, SoundSafeLoop::endless, _offset);
    if (!_loop->_sound) return;

    // Set before play(), so that the first pass is not heard at the sound's previous volume.
    _loop->_sound->setVolume(startVolume);
    if (isNew) _loop->play();
    _targetVolume = endVolume;
    _divisor = time;
    _easing = true;
}

void InfiniteSoundLoop::_playTo(double endVolume, double time) {
    _playFromTo(_getCurrentVolume(), endVolume, time);
}

void InfiniteSoundLoop::_play() {
    _stop();
    _playFromTo(0, 1, 1);
}

void InfiniteSoundLoop::_stop() {
    if (_loop) _loop->stop();
    _loop.reset();
    _easing = false;
}

double InfiniteSoundLoop::_getCurrentVolume() const {
    return _loop && _loop->_sound ? _loop->_sound->volume() : 0;
}

void InfiniteSoundLoop::_dispose() {
    _disposed = true;
    cancelCallbacks();
    _stop();
}

void InfiniteSoundLoop::tick() {
    if (!_loop || !_loop->_sound) return;
    _loop->_update();
    if (!_easing) return;

    Sound& sound = *_loop->_sound;
    // The step shrinks with the distance: from 0 to 1 with a divisor of 4, the volume goes to
    // 0.25, then 0.4375. A divisor of 1 arrives in one frame.
    sound.setVolume(sound.volume() + (_targetVolume - sound.volume()) / _divisor);
    if (std::abs(sound.volume() - _targetVolume) >= closeEnough) return;
    _easing = false;
    if (_targetVolume == 0 && _stopsAtSilence) _stop();
}

}  // namespace trx
