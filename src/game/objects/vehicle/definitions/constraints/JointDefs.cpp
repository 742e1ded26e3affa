/*
 * Lists the stored fields of the joint kinds, each on top of its base class's list. A new field
 * must be added here as well, or it is neither stored nor loaded. Pivot joints need no list of
 * their own, since they add nothing to the two anchors.
 */
#include "game/objects/vehicle/definitions/constraints/JointDefs.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

void AnchoredJointDef::listFields(RecordFields& field) {
    ConstraintPartDefinition::listFields(field);
    field.wholePoint("anchor1Pos", anchor1Pos);
    field.wholePoint("anchor2Pos", anchor2Pos);
}

void DistanceJointDef::listFields(RecordFields& field) {
    AnchoredJointDef::listFields(field);
    field("jointMin", jointMin);
    field("jointMax", jointMax);
}

void LineJointDef::listFields(RecordFields& field) {
    AnchoredJointDef::listFields(field);
    field.wholePoint("direction", direction);
    field("jointMin", jointMin);
    field("jointMax", jointMax);
}

void WeldJointDef::listFields(RecordFields& field) {
    AnchoredJointDef::listFields(field);
    field("phase", phase);
}

// Builds on the constraint's list directly: this joint limits angles and ties no points, so it has
// no anchors to store.
void AngleJointDef::listFields(RecordFields& field) {
    ConstraintPartDefinition::listFields(field);
    field("jointMin", jointMin);
    field("jointMax", jointMax);
    field("ratio", ratio);
}

// Has no anchors either, as a motor only turns its wheel.
void MotorJointDef::listFields(RecordFields& field) {
    ConstraintPartDefinition::listFields(field);
    field("rate", rate);
    field("ratio", ratio);
    field("channel", channel);
    field("maxAngularVelocity", maxAngularVelocity);
    field("maxReverseAngularVelocity", maxReverseAngularVelocity);
    field("accelerationImpulse", accelerationImpulse);
    field("reverseAccelerationImpulse", reverseAccelerationImpulse);
    field("brakeEnabled", brakeEnabled);
    field("motorEnabled", motorEnabled);
}

}  // namespace trx
