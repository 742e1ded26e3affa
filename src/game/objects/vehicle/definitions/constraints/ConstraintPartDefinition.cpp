/*
 * Lists what joints store in common: the part's id, the physics settings and the ids of both
 * partners. Derived joints call it first, then add their own fields.
 */
#include "game/objects/vehicle/definitions/constraints/ConstraintPartDefinition.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

void ConstraintPartDefinition::listFields(RecordFields& field) {
    VehiclePartDefinition::listFields(field);
    field("stiff", stiff);
    field("frequency", frequency);
    field("damping", damping);
    field("maxForce", maxForce);
    field("maxError", maxError);
    field("breakUnderForce", breakUnderForce);
    field("joinedObject1ID", joinedObject1ID);
    field("joinedObject2ID", joinedObject2ID);
}

}  // namespace trx
