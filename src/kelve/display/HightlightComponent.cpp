/*
 * Turns each step of the pulse into one contrast and brightness adjustment, in a single filter
 * that all nodes share.
 */
#include "kelve/display/HightlightComponent.hpp"

#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/DisplayObject.hpp"

namespace trx {

HightlightComponent::HightlightComponent(double strength) : strong(strength), _filter(make<ColorMatrixFilter>()) {}

void HightlightComponent::o_sineProgress(double value) {
    const double amount = value * strong;
    // Starts each step from neutral, so that adjustments do not pile up.
    _filter->reset();
    _filter->adjustContrast(amount);
    _filter->adjustBrightness(amount);
    for (DisplayObject* node : _nodes) {
        // At 0 the filter comes off altogether.
        if (node) node->setFilter(amount != 0 ? _filter : nullptr);
    }
}

}  // namespace trx
