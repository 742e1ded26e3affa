/*
 * Lists the stored fields of the shapes. The kind is stored along with them because it decides, on
 * loading, which class is created to read the rest.
 */
#include "game/objects/vehicle/definitions/geometry/GeometryDefinition.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

void GeometryDefinition::listFields(RecordFields& field) {
    field(GEOMETRY_TYPE, gType);
    field("offset", offset);
}

void CircleDef::listFields(RecordFields& field) {
    GeometryDefinition::listFields(field);
    field("radius", radius);
}

void RectangleDef::listFields(RecordFields& field) {
    GeometryDefinition::listFields(field);
    field("topLeft", topLeft);
    field("botRight", botRight);
}

void PolygonDef::listFields(RecordFields& field) {
    GeometryDefinition::listFields(field);
    field("points", points);
}

}  // namespace trx
