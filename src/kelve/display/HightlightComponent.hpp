#pragma once

#include "kelve/display/SineComponent.hpp"

namespace trx {

class ColorMatrixFilter;

/// Pulses its nodes' contrast and brightness. It takes over their filter, and leaves them without one at rest.
class HightlightComponent : public SineComponent {
public:
    explicit HightlightComponent(double strength = 1);

    void _showHighlight(int repeatTimes, int duration) { _sine(repeatTimes, duration); }

    /// The adjustment at the top of a pulse.
    double strong;

protected:
    void o_sineProgress(double value) override;

private:
    Ref<ColorMatrixFilter> _filter;
};

}  // namespace trx
