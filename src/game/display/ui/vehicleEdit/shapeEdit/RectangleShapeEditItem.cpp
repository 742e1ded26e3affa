/*
 * Edits a rectangle by its offset and two opposite corners, with construct making the rows that
 * setFrom and saveTo rely on.
 */
#include "game/display/ui/vehicleEdit/shapeEdit/RectangleShapeEditItem.hpp"

namespace trx {

void RectangleShapeEditItem::construct() {
    ShapeEditItem::construct();
    _topLeftPEI = addChild(LabeledPointEditItem::forField("top left", "topLeft"));
    _bottomRightPEI = addChild(LabeledPointEditItem::forField("bot. right", "bottomRight"));
}

void RectangleShapeEditItem::setFrom(const RectangleDef& shape) {
    setFromGD(shape);
    _topLeftPEI->setFrom(shape.topLeft);
    _bottomRightPEI->setFrom(shape.botRight);
}

void RectangleShapeEditItem::saveTo(RectangleDef& shape) const {
    saveToGD(shape);
    // The offset is saved apart by saveToGD, and the corners are written without it being added to
    // them.
    _topLeftPEI->saveTo(shape.topLeft);
    _bottomRightPEI->saveTo(shape.botRight);
}

}  // namespace trx
