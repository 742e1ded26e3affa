/*
 * Turns a part's record into a view with a picture and a body with collision shapes. The record is
 * shared and stays constant; the constructor hands its id, position and layer to PhysicsObject.
 * Circles and convex polygons are given _material, so createMaterial() has to run before
 * createShape().
 */
#include "game/objects/vehicle/parts/VehiclePartWithShapes.hpp"

#include "game/objects/vehicle/definitions/bodies/VehiclePartDefinitionWithShapes.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/physics/Polygon.hpp"

namespace trx {

using physics::Shape;

// The base reads the record before it is moved into _definition. _graphicLayer reads it from
// _definition, which therefore has to stay declared first.
VehiclePartWithShapes::VehiclePartWithShapes(std::shared_ptr<const VehiclePartDefinitionWithShapes> definition)
    : PhysicsObject(definition->objectID,
                    {.x = definition->position.x, .y = definition->position.y, .group = definition->graphicLayer}),
      _definition(std::move(definition)),
      _graphicLayer(_definition->graphicLayer) {}

void VehiclePartWithShapes::construct() {
    PhysicsObject::construct();
    const auto holder = make<Sprite>();
    setView(holder);
    Texture* texture = AAssets::getTexture(_definition->textureName);
    // The empty holder is already the view by now, so a part without a texture still has one.
    if (!texture) return;
    _image = holder->addChild(make<Image>(texture));
    if (_definition->centerTexture) {
        // With the pivot in the middle, textureOffset says where the picture's centre goes.
        // Without centerTexture the offset is not applied.
        _image->setPivot(half(_image->width()), half(_image->height()));
        _image->setPosition(_definition->textureOffset);
    }
}

void VehiclePartWithShapes::setGroup(int group) {
    // Adding in double keeps two large ints from overflowing. Group 100 with layer -2 gives 98.
    PhysicsObject::setGroup(toInt32(static_cast<double>(group) + _graphicLayer));
}

void VehiclePartWithShapes::createMaterial() {
    _material = _definition->material.getPhysicsMaterial();
}

void VehiclePartWithShapes::createShape() {
    for (const auto& geometry : _definition->shapes) {
        for (Shape& shape : shapesOf(*geometry)) {
            // All pieces of one geometry move by the same offset, so a split polygon keeps its
            // outline.
            shape.translate(geometry->offset);
            if (shape.valid()) {
                body()->addShape(std::move(shape));
            } else {
                ErrorEdge::getInstance().report({.name = "Error", .message = "Invalid polygon/polyline"});
            }
        }
    }
}

// Rectangles and the pieces of a concave polygon keep the default material. The tables' masses rest on that.
std::vector<Shape> VehiclePartWithShapes::shapesOf(const GeometryDefinition& geometry) const {
    if (const auto* circle = dynamic_cast<const CircleDef*>(&geometry)) {
        return {Shape::circle(circle->radius, {}, _material)};
    }
    if (const auto* box = dynamic_cast<const RectangleDef*>(&geometry)) {
        // Corners (-10, -5) and (10, 5) give a size of 20 by 10, and so the rectangle {-10, -5,
        // 20, 10}.
        const Point size = box->botRight - box->topLeft;
        return {Shape::rectangle({box->topLeft.x, box->topLeft.y, size.x, size.y})};
    }
    const auto* polygon = dynamic_cast<const PolygonDef*>(&geometry);
    // An unknown kind of geometry, or fewer than two points, gives no shape and no report.
    if (!polygon || polygon->points.size() < 2) return {};

    const std::vector<Point> vertices = polygon->vertices();
    // Every result but Concave is built as one shape; createShape() then drops and reports it if
    // it is not valid.
    if (physics::testPolygon(vertices) != physics::PolygonValidity::Concave)
        return {Shape::polygon(vertices, _material)};
    std::vector<Shape> pieces;
    for (auto& piece : physics::decomposePolygon(vertices)) pieces.push_back(Shape::polygon(std::move(piece)));
    return pieces;
}

void VehiclePartWithShapes::setFilter(std::uint32_t group, std::uint32_t mask) {
    body()->setShapeFilters({group, mask, group, mask});
}

}  // namespace trx
