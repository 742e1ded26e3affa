/*
 * Schedules overlapping passes of one sound: play() starts the first, and _update() starts the
 * next once the clock reaches _nextStart.
 */
#include "game/utils/sound/SoundSafeLoop.hpp"

#include "kelve/utils/logger/Logger.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/runtime/Clock.hpp"

namespace trx {

SoundSafeLoop::SoundSafeLoop(std::string_view soundId, int loop, double offset)
    : _sound(MissingContent::unless(SoundManager::getInstance().getSound(soundId), soundId)), _repeats(loop) {
    if (_sound) {
        // A 1000 ms sound with an offset of 50 restarts every 950 ms.
        _passMilliseconds = _sound->length() - offset;
    } else {
        Logger::logWarn(this, "Sound with id {0} not found!", soundId);
    }
}

void SoundSafeLoop::play() {
    _passes = 0;
    startPass();
}

void SoundSafeLoop::stop() {
    if (_sound) _sound->stop();
    // An infinite start time keeps _update() idle until play() is called again.
    _nextStart = std::numeric_limits<double>::infinity();
}

void SoundSafeLoop::_update() {
    if (Clock::getInstance().now() >= _nextStart) startPass();
}

void SoundSafeLoop::startPass() {
    // With `loop` 1, passes start at counts 0 and 1, and 2 ends it.
    if (_passes > _repeats) return;
    ++_passes;
    if (_sound) _sound->play();
    _nextStart = Clock::getInstance().now() + _passMilliseconds;
}

}  // namespace trx
