#pragma once

#include "game/display/ui/vehicleEdit/panels/FieldRow.hpp"
#include "game/display/ui/vehicleEdit/panels/PartForms.hpp"
#include "game/display/ui/vehicleEdit/panels/VehicleSharedData.hpp"
#include "platform/ui/PanelScreen.hpp"

namespace trx {

/// The form of the current part. Its rows are filled once; only Save writes them back.
class PartEditPanel : public ui::PanelScreen, public EditorPanel {
public:
    static constexpr const char* SHAPE_EDIT = "showShareEdit";

    /// If set, it styles each part editor and shapes editor once that is built.
    using StyleProvider = std::function<void(ui::PanelScreen&)>;
    static StyleProvider& globalStyleProvider();

    // The form of each kind of part.
    void showBody(BodyDef& body);
    void showWheel(WheelDef& wheel);
    void showDistanceJoint(DistanceJointDef& joint);
    void showLineJoint(LineJointDef& joint);
    void showPivotJoint(PivotJointDef& joint);
    void showWeldJoint(WeldJointDef& joint);
    void showAngleJoint(AngleJointDef& joint);
    void showMotorJoint(MotorJointDef& joint);
    void showExhaust(ExhaustDefinition& exhaust) { showExhaustData(&exhaust); }

    // Each appends one group of rows, filled from the record; none for null.
    void showBasicPartData(VehiclePartDefinition* part) { addRows(partForms::idFields, part); }
    void showBodyPartData(BodyDef* body) { addRows(partForms::bodyFields, body); }
    void showPartWithShapesData(VehiclePartDefinitionWithShapes* part);
    void showBasicConstraintData(ConstraintPartDefinition* joint) { addRows(partForms::jointFields, joint); }
    void showDistantJointData(DistanceJointDef* joint) { addRows(partForms::distanceFields, joint); }
    void showLineJointData(LineJointDef* joint) { addRows(partForms::lineFields, joint); }
    void showPivotJointData(PivotJointDef* joint) { addRows(partForms::pivotFields, joint); }
    void showWeldJointData(WeldJointDef* joint) { addRows(partForms::weldFields, joint); }
    void showAngleJointData(AngleJointDef* joint) { addRows(partForms::angleFields, joint); }
    void showMotorJointData(MotorJointDef* joint) { addRows(partForms::motorFields, joint); }
    void showExhaustData(ExhaustDefinition* exhaust) { addRows(partForms::exhaustFields, exhaust); }

    // Each writes one group of rows into the record, unless that is null.
    void saveBodyPartData(BodyDef* body) const { saveRows(partForms::bodyFields, body); }
    void saveDistantJointData(DistanceJointDef* joint) const { saveRows(partForms::distanceFields, joint); }
    void saveLineJointData(LineJointDef* joint) const { saveRows(partForms::lineFields, joint); }
    void savePivotJointData(PivotJointDef* joint) const { saveRows(partForms::pivotFields, joint); }
    void saveWeldJointData(WeldJointDef* joint) const { saveRows(partForms::weldFields, joint); }
    void saveAngleJointData(AngleJointDef* joint) const { saveRows(partForms::angleFields, joint); }
    void saveMotorJointData(MotorJointDef* joint) const { saveRows(partForms::motorFields, joint); }
    void saveExhaustData(ExhaustDefinition* exhaust) const { saveRows(partForms::exhaustFields, exhaust); }

protected:
    void initialize() override;

private:
    /// Null if the part is of another kind.
    template <class Record>
    Record* partAs() const {
        return dynamic_cast<Record*>(_part.get());
    }
    template <class Record>
    void addRows(PartFields (*fieldsOf)(Record&), Record* record) {
        if (record) addRows(fieldsOf(*record));
    }
    template <class Record>
    void saveRows(PartFields (*fieldsOf)(Record&), Record* record) const {
        if (record) saveRows(fieldsOf(*record));
    }
    void addRows(const PartFields& fields);
    /// Fields that the form has no row for stay as they are.
    void saveRows(const PartFields& fields) const;

    void showForm();
    void showJoint(ConstraintPartDefinition& joint);
    void save();
    void deletePart();
    void cancel();

    std::shared_ptr<VehiclePartDefinition> _part;
    std::vector<FieldRow> _rows;
};

}  // namespace trx
