#pragma once

#include "platform/core/Geometry.hpp"

namespace trx {

class Value;

/// A point of a vehicle's definition, in world units.
struct PointDef : Point {
    constexpr PointDef(double x = 0, double y = 0) : Point{x, y} {}
    constexpr PointDef(Point point) : Point(point) {}
    static constexpr PointDef pointDef(double x, double y) { return {x, y}; }

    constexpr Point getVec2() const { return *this; }
    void loadFromObject(const Value& bag);
    Value toStored() const;
};

}  // namespace trx
