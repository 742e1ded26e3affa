/*
 * Sorts a body by its record's physics group into head, driver or chassis, and sets its filter
 * bits and contact tag to match.
 */
#include "game/objects/vehicle/parts/VehicleBodyPart.hpp"

#include "game/objects/vehicle/definitions/bodies/BodyDef.hpp"
#include "game/physx/CollisionConstants.hpp"

namespace trx {

VehicleBodyPart::VehicleBodyPart(std::shared_ptr<const BodyDef> bodyDef) : VehiclePartWithShapes(std::move(bodyDef)) {}

const BodyDef& VehicleBodyPart::bodyDef() const {
    // The cast holds because the constructor takes nothing but a BodyDef.
    return static_cast<const BodyDef&>(definition());
}

void VehicleBodyPart::createFilter() {
    const std::string& group = bodyDef().physicsGroup;
    if (group == BodyDef::HEAD_PHYSICS_GROUP) {
        setFilter(CollisionConstants::HEAD_GROUP, CollisionConstants::HEAD_MASK);
    } else if (group == BodyDef::DRIVER_PHYSICS_GROUP) {
        setFilter(CollisionConstants::DRIVER_GROUP, CollisionConstants::DRIVER_MASK);
    } else {
        // Any group name other than the two above is treated as chassis.
        setFilter(CollisionConstants::CHASSIS_GROUP, CollisionConstants::CHASSIS_MASK);
    }
}

void VehicleBodyPart::createConstraint() {
    VehiclePartWithShapes::createConstraint();
    const std::string& group = bodyDef().physicsGroup;
    // The tag goes on the body, while the filter goes on its shapes. A chassis gets no tag here.
    if (group == BodyDef::HEAD_PHYSICS_GROUP) body()->addTag(CollisionConstants::HEAD_CB_TYPE);
    if (group == BodyDef::DRIVER_PHYSICS_GROUP) body()->addTag(CollisionConstants::DRIVER_CB_TYPE);
}

}  // namespace trx
