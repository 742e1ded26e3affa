#pragma once

#include "platform/core/Object.hpp"

#include <limits>
#include <vector>

namespace trx {

class DisplayObject;

/// Pulses display objects along half a sine wave, counted in frames. Its owner holds it by value and calls _update()
/// once for each frame that it draws.
class SineComponent {
public:
    /// A repeat count that never runs out.
    static constexpr int endless = std::numeric_limits<int>::max();

    virtual ~SineComponent() = default;

    /// Both end a running pulse where it stands, without putting the nodes to rest.
    void _addNode(DisplayObject* node);
    void _cleanNodes();

    /// Starts from rest: one pulse of `duration` frames, and `repeatTimes` more.
    void _sine(int repeatTimes, int duration);
    void _update();
    /// Makes the running pulse the last; with `force`, returns to rest at once.
    void _stop(bool force = false);
    bool _isHighlight() const { return !_completed; }

protected:
    /// Gets the pulse's height, from 0 (rest) to 1.
    virtual void o_sineProgress(double /*value*/) {}

    std::vector<Weak<DisplayObject>> _nodes;

private:
    int _duration = 0;
    int _currentTime = 0;
    int _repeatCount = 1;
    bool _completed = true;
};

}  // namespace trx
