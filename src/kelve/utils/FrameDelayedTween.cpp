/*
 * Holds back a tween's clock for a number of calls to advanceTime, then lets the base class run as
 * usual.
 */
#include "kelve/utils/FrameDelayedTween.hpp"

#include "platform/display/Animator.hpp"

namespace trx {

FrameDelayedTween::FrameDelayedTween(DisplayObject* target, double seconds, int frameDelay, Easing easing)
    : Tween(target, seconds, easing), _frameDelay(frameDelay), _framesLeft(frameDelay) {}

Tween& FrameDelayedTween::reset(DisplayObject* target, double seconds, Easing easing) {
    _framesLeft = _frameDelay;
    return Tween::reset(target, seconds, easing);
}

void FrameDelayedTween::advanceTime(double seconds) {
    if (_framesLeft > 0) {
        // The time of a skipped frame is dropped, not saved up: with a delay of 2, the third call
        // is the first to move anything.
        --_framesLeft;
    } else {
        Tween::advanceTime(seconds);
    }
}

FrameDelayedTween& frameDelayedTween(DisplayObject* target, double seconds) {
    const auto tween = make<FrameDelayedTween>(target, seconds);
    Animator::getInstance().add(tween);
    return *tween;
}

}  // namespace trx
