#pragma once

#include "platform/display/Tween.hpp"

namespace trx {

/// A tween that lets its first frames pass, so that the long frame which built its target is not taken out of its time.
class FrameDelayedTween : public Tween {
public:
    static constexpr int defaultFrameDelay = 2;

    /// Does not start it: see frameDelayedTween() and Animator::add().
    FrameDelayedTween(DisplayObject* target, double seconds, int frameDelay = defaultFrameDelay,
                      Easing easing = linear);

    int frameDelay() const { return _frameDelay; }
    /// Also starts the delay anew, as reset() does.
    void setFrameDelay(int frames) { _frameDelay = _framesLeft = frames; }

    Tween& reset(DisplayObject* target, double seconds, Easing easing = linear) override;
    void advanceTime(double seconds) override;

private:
    int _frameDelay;
    int _framesLeft;
};

/// Makes one with the default delay and starts it.
FrameDelayedTween& frameDelayedTween(DisplayObject* target, double seconds);

}  // namespace trx
