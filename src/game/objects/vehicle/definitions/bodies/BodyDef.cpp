/*
 * Adds the physics group to the stored fields that bodies share with wheels.
 */
#include "game/objects/vehicle/definitions/bodies/BodyDef.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

void BodyDef::listFields(RecordFields& field) {
    VehiclePartDefinitionWithShapes::listFields(field);
    field("physicsGroup", physicsGroup);
}

}  // namespace trx
