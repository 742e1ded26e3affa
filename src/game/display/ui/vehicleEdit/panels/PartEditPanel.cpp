/*
 * Builds a form for one vehicle part and writes it back on request. The part comes from
 * panelSharedData; its dynamic type decides which groups of fields become rows, and the rows are
 * kept in _rows. Saving builds the same field groups again and pairs them with the rows by
 * propertyID, so a group shown for some kind of part must also appear in save(). Results go out
 * through the shared signals, after the vehicle definition has been stored.
 */
#include "game/display/ui/vehicleEdit/panels/PartEditPanel.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/ui/Button.hpp"

namespace trx {

// Returns a reference to one shared function, so assigning to the result sets the style for panels
// built later. ShapesEditPanel reads the same one.
PartEditPanel::StyleProvider& PartEditPanel::globalStyleProvider() {
    struct Holder {
        StyleProvider provider;
    };
    return singleton<Holder>().provider;
}

void PartEditPanel::initialize() {
    content().setLayout(ui::Layout::column(ui::Alignment::End, 10).padded({.top = 10, .right = 10, .bottom = 10}));
    header().leftItems().addChild(
        make<ui::Button>("Cancel", Callback<>{this, &PartEditPanel::cancel}, ui::Button::Style::Back));
    setBackButtonHandler({this, [this] { dispatchEvent(COMPLETE); }});

    // The panel keeps its own pointer, so the record outlives both its removal from the vehicle
    // and the reset of currentPart in deletePart().
    _part = panelSharedData->currentPart;
    // Without a part there is neither Save nor Delete, which is why save() and deletePart() may
    // dereference _part unchecked.
    if (!_part) return;
    panelSharedData->dispatchPartSelected(_part->objectID);
    showForm();
    if (!partAs<ExhaustDefinition>()) {
        header().setCenterItem(make<ui::Button>("Delete", Callback<>{this, &PartEditPanel::deletePart}));
    }
    header().rightItems().addChild(make<ui::Button>("Save", Callback<>{this, &PartEditPanel::save}));
    // Styling comes last so that it finds the finished rows and header buttons.
    if (globalStyleProvider()) globalStyleProvider()(*this);
}

void PartEditPanel::showForm() {
    if (auto* body = partAs<BodyDef>()) showBody(*body);
    if (auto* wheel = partAs<WheelDef>()) showWheel(*wheel);
    if (auto* joint = partAs<DistanceJointDef>()) showDistanceJoint(*joint);
    if (auto* joint = partAs<LineJointDef>()) showLineJoint(*joint);
    if (auto* joint = partAs<PivotJointDef>()) showPivotJoint(*joint);
    if (auto* joint = partAs<WeldJointDef>()) showWeldJoint(*joint);
    if (auto* joint = partAs<AngleJointDef>()) showAngleJoint(*joint);
    if (auto* joint = partAs<MotorJointDef>()) showMotorJoint(*joint);
    if (auto* exhaust = partAs<ExhaustDefinition>()) showExhaust(*exhaust);
}

void PartEditPanel::showBody(BodyDef& body) {
    showBasicPartData(&body);
    showBodyPartData(&body);
    showPartWithShapesData(&body);
}

void PartEditPanel::showWheel(WheelDef& wheel) {
    showBasicPartData(&wheel);
    showPartWithShapesData(&wheel);
}

// Puts the common rows above those of the joint's own kind. A distance joint thus gets 1 id row, 6
// common rows, 2 partners, 2 anchors and 2 limits, 13 in all.
void PartEditPanel::showJoint(ConstraintPartDefinition& joint) {
    showBasicPartData(&joint);
    showBasicConstraintData(&joint);
}

void PartEditPanel::showDistanceJoint(DistanceJointDef& joint) {
    showJoint(joint);
    showDistantJointData(&joint);
}

void PartEditPanel::showLineJoint(LineJointDef& joint) {
    showJoint(joint);
    showLineJointData(&joint);
}

void PartEditPanel::showPivotJoint(PivotJointDef& joint) {
    showJoint(joint);
    showPivotJointData(&joint);
}

void PartEditPanel::showWeldJoint(WeldJointDef& joint) {
    showJoint(joint);
    showWeldJointData(&joint);
}

void PartEditPanel::showAngleJoint(AngleJointDef& joint) {
    showJoint(joint);
    showAngleJointData(&joint);
}

void PartEditPanel::showMotorJoint(MotorJointDef& joint) {
    showJoint(joint);
    showMotorJointData(&joint);
}

void PartEditPanel::showPartWithShapesData(VehiclePartDefinitionWithShapes* part) {
    // addRows() skips null by itself, but the button above the rows would still be added.
    if (!part) return;
    content().addChild(make<ui::Button>("edit shapes", Callback<>{this, [this] { dispatchEvent(SHAPE_EDIT, true); }}));
    addRows(partForms::shapedPartFields, part);
}

void PartEditPanel::addRows(const PartFields& fields) {
    for (const PartField& field : fields) {
        content().addChild(_rows.emplace_back(FieldRow::of(field, *panelSharedData->vehicleDef)).item);
    }
}

void PartEditPanel::saveRows(const PartFields& fields) const {
    for (const PartField& field : fields) {
        for (const FieldRow& row : _rows) {
            // The id is the only link between a field and its row, so it has to be unique within
            // one form.
            if (row.item->propertyID == field.propertyID) row.saveTo(field);
        }
    }
}

void PartEditPanel::save() {
    // An exhaust form has no id row, so this finds no match and leaves its objectID alone. The
    // calls below get null for each kind the part is not, and then write nothing.
    saveRows(partForms::idFields(*_part));
    saveBodyPartData(partAs<BodyDef>());
    saveRows(partForms::shapedPartFields, partAs<VehiclePartDefinitionWithShapes>());
    saveRows(partForms::jointFields, partAs<ConstraintPartDefinition>());
    saveDistantJointData(partAs<DistanceJointDef>());
    saveLineJointData(partAs<LineJointDef>());
    savePivotJointData(partAs<PivotJointDef>());
    saveWeldJointData(partAs<WeldJointDef>());
    saveAngleJointData(partAs<AngleJointDef>());
    saveMotorJointData(partAs<MotorJointDef>());
    saveExhaustData(partAs<ExhaustDefinition>());

    panelSharedData->vehicleDef->saveData();
    panelSharedData->dispatchPartChange(_part->objectID);
}

void PartEditPanel::deletePart() {
    panelSharedData->vehicleDef->removePartDef(*_part);
    panelSharedData->vehicleDef->saveData();
    panelSharedData->dispatchPartChange(_part->objectID);
    // The blueprint knows parts by id alone, and would go on drawing this one as its namesake.
    if (panelSharedData->vehicleDef->getPartDefWFromID(_part->objectID)) {
        panelSharedData->dispatchUpdateVehicle(panelSharedData->vehicleDef);
    }
    panelSharedData->currentPart = nullptr;
    cancel();
}

void PartEditPanel::cancel() {
    panelSharedData->dispatchPartSelected(std::nullopt);
    dispatchEvent(COMPLETE);
}

}  // namespace trx
