/*
 * Ties each exhaust field to its key for loading and storing, after the base record has listed its
 * own fields.
 */
#include "game/objects/vehicle/definitions/ExhaustDefinition.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

void ExhaustDefinition::listFields(RecordFields& field) {
    VehiclePartDefinition::listFields(field);
    field("position", position);
    field("emitAngle", emitAngle);
    field("enabled", enabled);
    field("joinedObjectID", joinedObjectID);
}

}  // namespace trx
