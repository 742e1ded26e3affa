#pragma once

#include "platform/core/Signal.hpp"

#include <optional>
#include <string>

namespace trx {

class Texture;

struct TransitionParams {
    /// One of ITransition's four directions; with any other text the transition completes at once.
    std::string mode = "r2l";
    /// In seconds, in place of the default. The cube ignores it.
    std::optional<double> duration;

    // For the cube's tween alone.
    double delay = 0;
    int repeatCount = 1;
    bool reverse = false;
};

/// An animation from the picture of one screen to that of the next.
class ITransition {
public:
    static constexpr const char* LEFT2RIGHT = "l2r";
    static constexpr const char* RIGHT2LEFT = "r2l";
    static constexpr const char* TOP2BOTTOM = "t2b";
    static constexpr const char* BOTTOM2TOP = "b2t";

    /// The pictures of the old and the new screen; null releases them. They are set before anything else is called.
    virtual void setTextures(Texture* first, Texture* second) = 0;
    /// Takes the starting pose.
    virtual void resetAnimation(const std::optional<TransitionParams>& params = {}) = 0;
    virtual void startAnimation(const std::optional<TransitionParams>& params = {}) = 0;

    /// Dispatched once per start: at the end, or at once if the animation cannot run.
    Signal<> onTransitionComplete_Sig;

protected:
    ~ITransition() = default;
};

}  // namespace trx
