#pragma once

#include "kelve/screen/transitions/ATransition.hpp"

namespace trx {

/// A transition that poses itself by the tween clock. Started without parameters, it repeats its last direction.
class TimedTransition : public ATransition {
public:
    /// Ignores the parameters.
    void resetAnimation(const std::optional<TransitionParams>& params = {}) final;
    void startAnimation(const std::optional<TransitionParams>& params = {}) final;
    void setAnimationTime(double seconds);
    void advanceTime(double seconds);

    /// Frames that pass before it moves, so that the long frame which built the new screen costs it no time.
    int startAfterNFrames = 2;

protected:
    using ATransition::ATransition;

    virtual void takeStartingPose() = 0;
    /// `progress` is linear. It is 0 on the frame that ends the delay.
    virtual void takePose(double progress) = 0;

    Point _direction;

private:
    double _totalTime = 0;
    double _currentTime = 0;
    int _framesToSkip = 0;
};

}  // namespace trx
