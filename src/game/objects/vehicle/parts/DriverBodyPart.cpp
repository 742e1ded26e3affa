/*
 * Builds a driver's limb from a BodyDef and gives it the driver's collision group and mask.
 */
#include "game/objects/vehicle/parts/DriverBodyPart.hpp"

#include "game/objects/vehicle/definitions/bodies/BodyDef.hpp"
#include "game/physx/CollisionConstants.hpp"

namespace trx {

DriverBodyPart::DriverBodyPart(std::shared_ptr<const BodyDef> bodyDef) : VehiclePartWithShapes(std::move(bodyDef)) {}

const BodyDef& DriverBodyPart::bodyDef() const {
    // The cast holds because the constructor accepts nothing but a BodyDef.
    return static_cast<const BodyDef&>(definition());
}

void DriverBodyPart::createFilter() {
    setFilter(CollisionConstants::DRIVER_GROUP, CollisionConstants::DRIVER_MASK);
}

}  // namespace trx
