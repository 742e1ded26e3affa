/*
 * Turns a field of a part into the editor item that suits its type. FieldRow::of() visits the
 * field's value with RowMaker, whose overload for that type makes the item, fills it and pairs it
 * with a writer. The caption and the ID are then set in one place for all types. Edits stay in the
 * item until saveTo runs, and go to the field it is given then, which need not be the one that
 * filled the item.
 */
#include "game/display/ui/vehicleEdit/panels/FieldRow.hpp"

#include "game/display/ui/vehicleEdit/MaterialEditItem.hpp"
#include "game/display/ui/vehicleEdit/basicEdit/BooleanEditItem.hpp"
#include "game/display/ui/vehicleEdit/basicEdit/LabeledPointEditItem.hpp"
#include "game/display/ui/vehicleEdit/basicEdit/PickerEditItem.hpp"
#include "game/display/ui/vehicleEdit/basicEdit/TextEditItem.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"

namespace trx {

namespace {

// Wraps a writer for one type as a function that takes a PartField. The target has to hold a
// pointer to that same type, or std::get throws std::bad_variant_access.
template <class Field, class Write>
FieldRow row(Ref<LabeledEditItem> item, Write write) {
    return {std::move(item), [write](const PartField& target) { write(*std::get<Field*>(target.value)); }};
}

/// Makes the row for each type of field.
struct RowMaker {
    // Both refer to the arguments of of(), so a writer, which outlives that call, must not use
    // them. The writers capture just their item.
    const PartField& field;
    const VehicleDef& vehicle;

    FieldRow operator()(std::string* text) const {
        // A text with a known set of choices gets a pick list; other texts get free input.
        if (field.choices == Choices::ShapedParts) return picker(text, vehicle.getIDs());
        if (field.choices == Choices::PhysicsGroups) {
            return picker(text, {BodyDef::VEHICLE_PHYSICS_GROUP, BodyDef::DRIVER_PHYSICS_GROUP});
        }
        const auto item = make<TextEditItem>();
        item->setInputText(*text);
        return row<std::string>(item, [=](auto& target) { target = item->inputText(); });
    }

    FieldRow operator()(bool* flag) const {
        const auto item = make<BooleanEditItem>();
        item->toggleSwitch().setIsSelected(*flag);
        return row<bool>(item, [=](auto& target) { target = item->toggleSwitch().isSelected(); });
    }

    FieldRow operator()(double* number) const {
        const auto item = stepper(*number);
        return row<double>(item, [=](auto& target) { target = item->stepper().value(); });
    }

    FieldRow operator()(int* number) const {
        const auto item = stepper(*number);
        // The stepper works in doubles, so the value is turned back into an int on the way out.
        return row<int>(item, [=](auto& target) { target = toInt32(item->stepper().value()); });
    }

    FieldRow operator()(PointDef* point) const {
        const auto item = LabeledPointEditItem::forField(field.caption, field.propertyID);
        // Without a range of its own, the field keeps PointEditItem's default of -10000 to 10000.
        if (field.range) item->pointEI().setRange(*field.range);
        item->setFrom(*point);
        return row<PointDef>(item, [=](auto& target) { item->saveTo(target); });
    }

    FieldRow operator()(MaterialDef* material) const {
        const auto item = make<MaterialEditItem>();
        item->setFrom(*material);
        return row<MaterialDef>(item, [=](auto& target) { item->saveTo(target); });
    }

    Ref<NumberEditItem> stepper(double value) const {
        auto item = make<NumberEditItem>();
        // The range goes first, so that a value of 250 in a field that reaches 1000 meets that
        // field's limits and not the starting 0 to 100. A field without a range keeps the latter.
        if (field.range) item->stepper().setRange(*field.range);
        item->stepper().setValue(value);
        return item;
    }

    /// A value that is not among the choices selects nothing, and stays as it is until the user picks one.
    static FieldRow picker(std::string* text, const std::vector<std::string>& choices) {
        const auto item = make<PickerEditItem>();
        item->setItems(choices);
        item->select(*text);
        return row<std::string>(item, [=](auto& target) {
            if (item->hasSelection()) target = item->getSelectedValue();
        });
    }
};

}  // namespace

FieldRow FieldRow::of(const PartField& field, const VehicleDef& vehicle) {
    FieldRow made = std::visit(RowMaker{field, vehicle}, field.value);
    // Done after the visit, so that the overloads need not name their items. A material's own
    // caption is replaced here too.
    made.item->setLabelText(field.caption);
    made.item->propertyID = field.propertyID;
    return made;
}

}  // namespace trx
