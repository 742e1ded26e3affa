#pragma once

#include "platform/scene/PhysicsObject.hpp"

#include <memory>

namespace trx {

class GeometryDefinition;
class Image;
class VehiclePartDefinitionWithShapes;

/// One body of a vehicle with its picture, built from its record and named by that record's id.
class VehiclePartWithShapes : public PhysicsObject {
public:
    const VehiclePartDefinitionWithShapes& definition() const { return *_definition; }
    /// Null if there is no texture of the record's name.
    Image* image() const { return _image; }
    /// The part is drawn in this group plus its record's layer.
    void setGroup(int group) override;

    /// For a part whose record has no material; at present every record has one.
    physics::Material material{0.15, 1, 2, 3, 2};

protected:
    explicit VehiclePartWithShapes(std::shared_ptr<const VehiclePartDefinitionWithShapes> definition);

    void construct() override;
    void createMaterial() override;
    /// A shape that cannot be built is left out and reported.
    void createShape() override;
    /// Collisions and sensors go by the same bits.
    void setFilter(std::uint32_t group, std::uint32_t mask);

private:
    std::vector<physics::Shape> shapesOf(const GeometryDefinition& geometry) const;

    std::shared_ptr<const VehiclePartDefinitionWithShapes> _definition;
    int _graphicLayer;
    Ref<Image> _image;
};

}  // namespace trx
