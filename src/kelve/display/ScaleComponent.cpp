/*
 * Turns pulse height into scale: resting at 1 with a strength of 0.2, half height gives 1.1.
 */
#include "kelve/display/ScaleComponent.hpp"

#include "platform/display/DisplayObject.hpp"

namespace trx {

void ScaleComponent::o_sineProgress(double value) {
    for (DisplayObject* node : _nodes) {
        if (node) node->setScale(defaultScale + value * strong);
    }
}

}  // namespace trx
