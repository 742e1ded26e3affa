/*
 * Lists the id, the one field that parts of all kinds store.
 */
#include "game/objects/vehicle/definitions/VehiclePartDefinition.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

void VehiclePartDefinition::listFields(RecordFields& field) {
    field("objectID", objectID);
}

}  // namespace trx
