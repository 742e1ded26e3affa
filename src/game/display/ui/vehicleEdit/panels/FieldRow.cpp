#include "game/display/ui/vehicleEdit/panels/FieldRow.hpp"

#include "game/display/ui/vehicleEdit/MaterialEditItem.hpp"
#include "game/display/ui/vehicleEdit/basicEdit/BooleanEditItem.hpp"
#include "game/display/ui/vehicleEdit/basicEdit/LabeledPointEditItem.hpp"
#include "game/display/ui/vehicleEdit/basicEdit/PickerEditItem.hpp"
#include "game/display/ui/vehicleEdit/basicEdit/TextEditItem.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"

namespace trx {

namespace {

/// Makes the row for each type of field.
struct RowMaker {
    const PartField& field;
    const VehicleDef& vehicle;

    FieldRow operator()(std::string* text) const {
        if (field.choices == Choices::ShapedParts) return picker(text, vehicle.getIDs());
        if (field.choices == Choices::PhysicsGroups) {
            return picker(text, {BodyDef::VEHICLE_PHYSICS_GROUP, BodyDef::DRIVER_PHYSICS_GROUP});
        }
        const auto item = make<TextEditItem>();
        item->setInputText(*text);
        return {item, [=] { *text = item->inputText(); }};
    }

    FieldRow operator()(bool* flag) const {
        const auto item = make<BooleanEditItem>();
        item->toggleSwitch().setIsSelected(*flag);
        return {item, [=] { *flag = item->toggleSwitch().isSelected(); }};
    }

    FieldRow operator()(double* number) const {
        const auto item = stepper(*number);
        return {item, [=] { *number = item->stepper().value(); }};
    }

    FieldRow operator()(int* number) const {
        const auto item = stepper(*number);
        return {item, [=] { *number = toInt32(item->stepper().value()); }};
    }

    FieldRow operator()(PointDef* point) const {
        const auto item = LabeledPointEditItem::forField(field.caption, field.propertyID);
        if (field.range) item->pointEI().setRange(*field.range);
        item->setFrom(*point);
        return {item, [=] { item->saveTo(*point); }};
    }

    FieldRow operator()(MaterialDef* material) const {
        const auto item = make<MaterialEditItem>();
        item->setFrom(*material);
        return {item, [=] { item->saveTo(*material); }};
    }

    Ref<NumberEditItem> stepper(double value) const {
        auto item = make<NumberEditItem>();
        if (field.range) item->stepper().setRange(*field.range);
        item->stepper().setValue(value);
        return item;
    }

    /// A value that is not among the choices selects nothing, and stays as it is until the user picks one.
    static FieldRow picker(std::string* text, const std::vector<std::string>& choices) {
        const auto item = make<PickerEditItem>();
        item->setItems(choices);
        item->select(*text);
        return {item, [=] {
                    if (item->hasSelection()) *text = item->getSelectedValue();
                }};
    }
};

}  // namespace

FieldRow FieldRow::of(const PartField& field, const VehicleDef& vehicle) {
    FieldRow row = std::visit(RowMaker{field, vehicle}, field.value);
    row.item->setLabelText(field.caption);
    row.item->propertyID = field.propertyID;
    return row;
}

}  // namespace trx
