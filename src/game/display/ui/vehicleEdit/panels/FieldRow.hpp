#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/EditItem.hpp"
#include "game/display/ui/vehicleEdit/panels/PartField.hpp"

#include <functional>

namespace trx {

class VehicleDef;

/// The item that edits one field, filled with the field's present value.
struct FieldRow {
    /// `vehicle` supplies the partners to pick from.
    static FieldRow of(const PartField& field, const VehicleDef& vehicle);

    Ref<LabeledEditItem> item;
    /// Writes the item's value into a field of its type. Untouched, it leaves the field that filled it as it is.
    std::function<void(const PartField&)> saveTo;
};

}  // namespace trx
