/*
 * Edits a circle by its offset and radius. The rows exist only after construct, so setFrom and
 * saveTo must come later.
 */
#include "game/display/ui/vehicleEdit/shapeEdit/CircleShapeEditItem.hpp"

namespace trx {

void CircleShapeEditItem::construct() {
    ShapeEditItem::construct();
    _radiusNEI = addChild(make<NumberEditItem>());
    _radiusNEI->setLabelText("Radius");
    _radiusNEI->stepper().setRange({1, 10000, 1});
    // The radius that a new circle is saved with unless setFrom or the user changes it.
    _radiusNEI->stepper().setValue(20);
}

void CircleShapeEditItem::setFrom(const CircleDef& shape) {
    setFromGD(shape);
    _radiusNEI->stepper().setValue(shape.radius);
}

void CircleShapeEditItem::saveTo(CircleDef& shape) const {
    saveToGD(shape);
    shape.radius = _radiusNEI->stepper().value();
}

}  // namespace trx
