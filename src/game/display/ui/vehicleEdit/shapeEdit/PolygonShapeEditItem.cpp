/*
 * Edits a polygon by its offset and its list of points, in rows that construct must have made
 * first.
 */
#include "game/display/ui/vehicleEdit/shapeEdit/PolygonShapeEditItem.hpp"

namespace trx {

void PolygonShapeEditItem::construct() {
    ShapeEditItem::construct();
    _pointsEI = addChild(make<PointArrayEditItem>());
}

void PolygonShapeEditItem::setFrom(const PolygonDef& shape) {
    setFromGD(shape);
    _pointsEI->setFrom(shape.points);
}

void PolygonShapeEditItem::saveTo(PolygonDef& shape) const {
    saveToGD(shape);
    // Replaces the whole list, so points removed in the editor leave the record too.
    shape.points = _pointsEI->getPointsDef();
}

}  // namespace trx
