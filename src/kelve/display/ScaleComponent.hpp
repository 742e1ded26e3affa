#pragma once

#include "kelve/display/SineComponent.hpp"

namespace trx {

/// Swells its nodes and lets them sink back.
class ScaleComponent : public SineComponent {
public:
    explicit ScaleComponent(double restingScale = 1, double scaleOverride = 1)
        : defaultScale(restingScale), strong(scaleOverride) {}

    void _scale(int repeatTimes, int duration) { _sine(repeatTimes, duration); }

    double defaultScale;
    /// The scale added at the top of a pulse.
    double strong;

protected:
    void o_sineProgress(double value) override;
};

}  // namespace trx
