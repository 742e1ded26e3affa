/*
 * Tests a touch's chain for an object and converts its position into an object's space.
 */
#include "platform/display/Touch.hpp"

#include "platform/display/DisplayObject.hpp"

#include <algorithm>

namespace trx {

bool Touch::isOn(const DisplayObject* object) const {
    // Without the null check, a disposed link would match a null object.
    return object && std::ranges::any_of(chain, [object](const auto& link) { return link.get() == object; });
}

Point Touch::positionIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

}  // namespace trx
