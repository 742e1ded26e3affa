/*
 * Adds a stepper after the caption and logs its changes. The listener comes last, after the
 * starting range and value are set.
 */
#include "game/display/ui/vehicleEdit/basicEdit/NumberEditItem.hpp"

#include "kelve/utils/logger/Logger.hpp"

namespace trx {

void NumberEditItem::construct() {
    LabeledEditItem::construct();
    _stepper = addChild(make<ui::NumericStepper>());
    _stepper->setRange({0, 100, 1});
    _stepper->setValue(50);
    _stepper->changed.add(this, [this] { Logger::log(changeTrace + toText(_stepper->value())); });
}

}  // namespace trx
