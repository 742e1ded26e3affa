/*
 * Joins two number items and a delete button into a row for one point. Pressing the button just
 * sends onDelete_Sig with the item, and the owner does the removing. Disabling deletion takes the
 * button out of the row, while _deleteButton keeps it for a later return.
 */
#include "game/display/ui/vehicleEdit/basicEdit/PointEditItem.hpp"

#include "kelve/utils/logger/Logger.hpp"

namespace trx {

void PointEditItem::construct() {
    EditItem::construct();
    for (Ref<NumberEditItem>* axis : {&_x, &_y}) {
        *axis = addChild(make<NumberEditItem>());
        (*axis)->stepper().changed.add(this, [] { Logger::log(std::string(NumberEditItem::changeTrace)); });
    }
    // Has to follow the loop that makes both steppers. It widens their first range of 0 to 100, so
    // that negative coordinates fit.
    setRange(defaultRange);
    _deleteButton = addChild(make<ui::Button>("delete"));
    _deleteButton->triggered.add(this, [this] { onDelete_Sig.dispatch(propertyID, *this); });
}

void PointEditItem::nameAxes() {
    _x->setLabelText("x");
    _y->setLabelText("y");
}

void PointEditItem::setRange(const ui::NumberRange& range) {
    _x->stepper().setRange(range);
    _y->stepper().setRange(range);
}

void PointEditItem::setxy(double x, double y) {
    _x->stepper().setValue(x);
    _y->stepper().setValue(y);
}

void PointEditItem::setDeleteEnabled(bool enabled) {
    if (enabled) {
        addChild(_deleteButton);
    } else {
        removeChild(_deleteButton);
    }
}

}  // namespace trx
