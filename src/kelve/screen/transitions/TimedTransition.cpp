/*
 * Runs a transition on the animator's clock. A start fixes the direction, takes the starting pose
 * and registers advanceTime(), which waits out some frames and then poses by progress until the
 * time is up.
 */
#include "kelve/screen/transitions/TimedTransition.hpp"

#include "platform/display/Animator.hpp"

#include <algorithm>

namespace trx {

void TimedTransition::resetAnimation(const std::optional<TransitionParams>&) {
    _currentTime = 0;
    _framesToSkip = startAfterNFrames;
    if (_firstTexture && _secondTexture) takeStartingPose();
}

void TimedTransition::startAnimation(const std::optional<TransitionParams>& params) {
    if (params) _direction = directionOf(params->mode);
    if (_direction == Point{}) return onTransitionComplete_Sig.dispatch();

    // Only now, as the starting pose may depend on the direction.
    resetAnimation();
    setAnimationTime(params && params->duration ? *params->duration : defaultDuration);
    Animator::getInstance().advanced.add(this, &TimedTransition::advanceTime);
}

void TimedTransition::setAnimationTime(double seconds) {
    // The floor keeps advanceTime() from dividing by zero; a duration of 0 ends on the first frame
    // that moves.
    _totalTime = std::max(0.0001, seconds);
}

void TimedTransition::advanceTime(double seconds) {
    if (seconds <= 0 || _currentTime >= _totalTime || !_firstTexture || !_secondTexture) return;
    if (_framesToSkip > 0) {
        // With 2 frames to skip, the first call only counts, the second takes pose 0, and the
        // third is the first to add time.
        if (--_framesToSkip == 0) takePose(0);
        return;
    }
    _currentTime = std::min(_currentTime + seconds, _totalTime);
    takePose(_currentTime / _totalTime);
    if (_currentTime < _totalTime) return;
    // Unregistered before the signal, since a listener may start the transition again.
    Animator::getInstance().advanced.remove(this);
    onTransitionComplete_Sig.dispatch();
}

}  // namespace trx
