/*
 * Describes collision shapes as records that carry their kind as a text. Each derived constructor
 * sets its kind, and the same text picks the class when a part's shapes are loaded.
 */
#pragma once

#include "game/objects/vehicle/definitions/DefinitionRecord.hpp"
#include "game/objects/vehicle/definitions/geometry/PointDef.hpp"

namespace trx {

/// A collision shape in its part's frame.
class GeometryDefinition : public DefinitionRecord {
public:
    // Changing this key or a kind's text makes bags stored with the old one unknown, and their
    // shapes are then skipped.
    static constexpr const char* GEOMETRY_TYPE = "gType";
    static constexpr const char* UNDEFINED = "undef";
    static constexpr const char* CIRCLE = "circle";
    static constexpr const char* RECTANGLE = "rectangle";
    static constexpr const char* POLYGON = "polygon";

    std::string gType = UNDEFINED;
    PointDef offset;

protected:
    void listFields(RecordFields& field) override;
};

class CircleDef : public GeometryDefinition {
public:
    CircleDef() { gType = CIRCLE; }

    double radius = 10;

protected:
    void listFields(RecordFields& field) override;
};

class RectangleDef : public GeometryDefinition {
public:
    RectangleDef() { gType = RECTANGLE; }

    // The default box is 20 wide and 10 high, from y = -10 at its top to 0 at its bottom.
    PointDef topLeft{-10, -10};
    PointDef botRight{10, 0};

protected:
    void listFields(RecordFields& field) override;
};

class PolygonDef : public GeometryDefinition {
public:
    PolygonDef() { gType = POLYGON; }

    // Keeps the stored order and does not apply `offset`.
    std::vector<Point> vertices() const { return {points.begin(), points.end()}; }

    std::vector<PointDef> points;

protected:
    void listFields(RecordFields& field) override;
};

}  // namespace trx
