/*
 * Counts frames and passes the height of a half sine to o_sineProgress(), which a subclass turns
 * into something visible.
 */
#include "kelve/display/SineComponent.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/display/DisplayObject.hpp"

namespace trx {

void SineComponent::_addNode(DisplayObject* node) {
    _nodes.emplace_back(node);
    _completed = true;
}

void SineComponent::_cleanNodes() {
    _nodes.clear();
    _completed = true;
}

void SineComponent::_sine(int repeatTimes, int duration) {
    _stop(true);
    _completed = false;
    _currentTime = 0;
    _duration = duration;
    _repeatCount = repeatTimes;
}

void SineComponent::_update() {
    if (_completed) return;
    if (++_currentTime < _duration) {
        // With a duration of 10, call 5 gives sin(pi / 2) = 1, and call 10 rests at exactly 0
        // below.
        o_sineProgress(std::sin(static_cast<double>(_currentTime) / _duration * pi));
        return;
    }
    o_sineProgress(0);
    _currentTime = 0;
    // A count of 0 drops to -1 and ends the pulse.
    _completed = --_repeatCount < 0;
}

void SineComponent::_stop(bool force) {
    _repeatCount = 0;
    if (!force) return;
    _completed = true;
    o_sineProgress(0);
}

}  // namespace trx
