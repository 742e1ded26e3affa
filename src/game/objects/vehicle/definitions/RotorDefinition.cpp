/*
 * Ties the rotor's fields to their keys for loading and storing, following the base record's own.
 */
#include "game/objects/vehicle/definitions/RotorDefinition.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

// The keys are the stored format: after a renaming, older bags would no longer match and the field
// would silently keep its default. A bag without "maxAngle", for instance, leaves 3 * pi / 4 in
// place.
void RotorDefinition::listFields(RecordFields& field) {
    VehiclePartDefinition::listFields(field);
    field("enabled", enabled);
    field("joinedObjectID", joinedObjectID);
    field("joinedWheelsIDs", joinedWheelsIDs);
    field("minAngle", minAngle);
    field("maxAngle", maxAngle);
    field("maxLowAngularVelocity", maxLowAngularVelocity);
    field("maxLowReverseAngularVelocity", maxLowReverseAngularVelocity);
    field("maxHighAngularVelocity", maxHighAngularVelocity);
    field("maxHighReverseAngularVelocity", maxHighReverseAngularVelocity);
    field("lowAccelerationImpulse", lowAccelerationImpulse);
    field("lowReverseAccelerationImpulse", lowReverseAccelerationImpulse);
    field("highAccelerationImpulse", highAccelerationImpulse);
    field("highReverseAccelerationImpulse", highReverseAccelerationImpulse);
    field("rotorEnabled", rotorEnabled);
}

}  // namespace trx
