/*
 * Switches a wheel's contact tracking on and off through its status index, and puts the wheel in
 * its collision group.
 */
#include "game/objects/vehicle/parts/WheelPart.hpp"

#include "game/objects/vehicle/definitions/bodies/WheelDef.hpp"
#include "game/physx/CollisionConstants.hpp"

namespace trx {

WheelPart::WheelPart(std::shared_ptr<const WheelDef> wheelDef) : VehiclePartWithShapes(std::move(wheelDef)) {}

const WheelDef& WheelPart::wheelDef() const {
    return static_cast<const WheelDef&>(definition());
}

void WheelPart::setOnGroundStatusIndex(int index) {
    _onGroundStatusIndex = index;
    beginContactCallEnabled = endContactCallEnabled = index >= 0;
    // With the end callback off, entries left here would never be removed and isOnGround() would
    // stay true.
    if (index < 0) _touched.clear();
}

void WheelPart::createFilter() {
    setFilter(CollisionConstants::WHEELS_GROUP, CollisionConstants::WHEELS_MASK);
}

void WheelPart::onDispose() {
    setOnGroundStatusIndex(untracked);
    VehiclePartWithShapes::onDispose();
}

}  // namespace trx
