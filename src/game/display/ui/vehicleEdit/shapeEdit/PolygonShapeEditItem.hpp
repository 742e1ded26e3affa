/*
 * Declares the editor of a polygon, whose points have an item of their own for the whole list.
 */
#pragma once

#include "game/display/ui/vehicleEdit/PointArrayEditItem.hpp"
#include "game/display/ui/vehicleEdit/shapeEdit/ShapeEditItem.hpp"

namespace trx {

class PolygonShapeEditItem : public ShapeEditItem {
public:
    PolygonShapeEditItem() : ShapeEditItem(POLYGON, "Polygon Shape") {}

    void setFrom(const PolygonDef& shape);
    void saveTo(PolygonDef& shape) const;
    // Makes a new PolygonDef at each call, so the caller's changes to it do not reach the rows.
    std::shared_ptr<GeometryDefinition> toDefinition() const override { return savedFrom<PolygonDef>(*this); }

protected:
    void construct() override;

private:
    Ref<PointArrayEditItem> _pointsEI;
};

}  // namespace trx
