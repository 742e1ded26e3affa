/*
 * Wraps a colour matrix so that one adjustment at a time is in force, each setter starting again
 * from a reset matrix.
 */
#pragma once

#include "platform/display/ColorMatrixFilter.hpp"

namespace trx {

/// Adjusts either brightness or saturation: whichever was written last.
class ColorFilter : public ColorMatrixFilter {
public:
    using ColorMatrixFilter::ColorMatrixFilter;

    double brightness() const { return _brightness; }
    void setBrightness(double brightness) {
        // Without the reset, the new adjustment would add to the earlier one. The saturation field
        // keeps its last written value all the same.
        reset();
        adjustBrightness(_brightness = brightness);
    }

    double saturation() const { return _saturation; }
    void setSaturation(double saturation) {
        reset();
        adjustSaturation(_saturation = saturation);
    }

private:
    double _brightness = 0;
    double _saturation = 0;
};

}  // namespace trx
