/*
 * Lists the stored fields of bodies and wheels, and rebuilds their shapes from a stored list.
 */
#include "game/objects/vehicle/definitions/bodies/VehiclePartDefinitionWithShapes.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

namespace {

std::shared_ptr<GeometryDefinition> newShape(std::string_view kind) {
    if (kind == GeometryDefinition::CIRCLE) return std::make_shared<CircleDef>();
    if (kind == GeometryDefinition::RECTANGLE) return std::make_shared<RectangleDef>();
    if (kind == GeometryDefinition::POLYGON) return std::make_shared<PolygonDef>();
    return nullptr;
}

}  // namespace

// A value that is not a list gives no shapes. Bags of unknown kind are skipped, so the result can
// be shorter than the list: a circle, an "undef" and a polygon give two shapes.
auto VehiclePartDefinitionWithShapes::getShapeDefinitionsFromObject(const Value& list) -> Shapes {
    Shapes shapes;
    if (!list.isList()) return shapes;
    for (const Value& bag : list.items()) {
        // The kind has to pick the class before anything is loaded, since each class has fields of
        // its own.
        if (auto shape = newShape(bag[GeometryDefinition::GEOMETRY_TYPE].text())) {
            shape->loadFromObject(bag);
            shapes.push_back(std::move(shape));
        }
    }
    return shapes;
}

void VehiclePartDefinitionWithShapes::listFields(RecordFields& field) {
    VehiclePartDefinition::listFields(field);
    field("shapes", shapes);
    field("material", material);
    field("textureName", textureName);
    field("graphicLayer", graphicLayer);
    field("textureOffset", textureOffset);
    field("centerTexture", centerTexture);
    field("position", position);
    field("swayActor", swayActor);
    field("swayRadius", swayRadius);
}

}  // namespace trx
