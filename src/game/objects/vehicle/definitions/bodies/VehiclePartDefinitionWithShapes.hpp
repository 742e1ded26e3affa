#pragma once

#include "game/objects/vehicle/definitions/VehiclePartDefinition.hpp"
#include "game/objects/vehicle/definitions/bodies/MaterialDef.hpp"
#include "game/objects/vehicle/definitions/geometry/GeometryDefinition.hpp"

namespace trx {

/// A body or a wheel: what it collides with and what it looks like.
class VehiclePartDefinitionWithShapes : public VehiclePartDefinition {
public:
    using Shapes = std::vector<std::shared_ptr<GeometryDefinition>>;

    /// A record for each bag of the list that is tagged with a known kind.
    static Shapes getShapeDefinitionsFromObject(const Value& list);

    void addShape(std::shared_ptr<GeometryDefinition> shape) { shapes.push_back(std::move(shape)); }

    Shapes shapes;
    MaterialDef material;  ///< of its circles and convex polygons; rectangles keep the default one
    std::string textureName;
    int graphicLayer = 0;        ///< added to the vehicle's draw group
    PointDef textureOffset;      ///< where the image's centre sits; counts only with `centerTexture`
    bool centerTexture = false;  ///< else the image's top-left corner sits at the part's origin
    PointDef position;           ///< from the point where the vehicle is placed
    bool swayActor = false;      ///< bends the grass within `swayRadius`
    double swayRadius = 0;

protected:
    void listFields(RecordFields& field) override;
};

}  // namespace trx
