#pragma once

#include "platform/core/Signal.hpp"
#include "platform/display/Tween.hpp"

namespace trx {

/// The tween clock. It runs whether or not the game is playing; the stage advances it once per frame.
class Animator : public Owner {
public:
    static Animator& getInstance();

    /// Tweens advance in the order they were added; one added during a frame's advance waits for the next.
    void add(Ref<Tween> tween);
    void removeTweens(const Owner* target);
    bool containsTweens(const Owner* target) const;

    void advanceTime(double seconds);

    /// Dispatched after the tweens, for animations that are not tweens.
    Signal<double> advanced;

private:
    std::vector<Ref<Tween>> _tweens;
};

}  // namespace trx
