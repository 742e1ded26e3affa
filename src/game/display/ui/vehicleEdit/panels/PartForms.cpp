#include "game/display/ui/vehicleEdit/panels/PartForms.hpp"

#include "game/objects/vehicle/definitions/VehicleDef.hpp"

#include <limits>

namespace trx {

namespace {

using Range = ui::NumberRange;

constexpr Range unbounded{0, std::numeric_limits<double>::infinity(), 1};
constexpr Range length{0, 1000, 1};
constexpr Range signedFraction{-100, 100, 0.01};

PartFields idFields(VehiclePartDefinition& part) {
    return {{"object ID", "objectID", &part.objectID}};
}

PartFields bodyFields(BodyDef& body) {
    return {{"Physics Group", "physicsGroupPEI", &body.physicsGroup, {}, Choices::PhysicsGroups}};
}

PartFields shapedPartFields(VehiclePartDefinitionWithShapes& part) {
    return {
        {"texture name", "textureName", &part.textureName},
        {"Graphic layer", "graphicLayer", &part.graphicLayer},
        {"Center texture", "centerTexture", &part.centerTexture},
        {"Texture Offset", "textureOffset", &part.textureOffset},
        {"Offset", "offset", &part.position},
        {"Material", "", &part.material},
        {"Sway actor", "swayActor", &part.swayActor},
        {"Sway radius", "swayRadius", &part.swayRadius, Range{0, 10000, 10}},
    };
}

PartFields exhaustFields(ExhaustDefinition& exhaust) {
    return {
        {"Enabled", "exhEnabled", &exhaust.enabled},
        {"Joined object ID", "joinedObjectID", &exhaust.joinedObjectID},
        {"Position", "exhPosition", &exhaust.position},
        {"Emit. angle", "exhAngle", &exhaust.emitAngle, Range{0, 360, 1}},
    };
}

PartFields jointFields(ConstraintPartDefinition& joint) {
    return {
        {"stiff constr.", "stiff", &joint.stiff},
        {"Frequency", "frequency", &joint.frequency, Range{0, 1000, 1}},
        {"Damping", "damping", &joint.damping, Range{0, 10, 0.01}},
        {"Max Force", "maxForce", &joint.maxForce, unbounded},
        {"Max error", "maxError", &joint.maxError, unbounded},
        {"brk undr force", "breakUnderForce", &joint.breakUnderForce},
    };
}

PartFields partnerFields(ConstraintPartDefinition& joint) {
    const bool capital = dynamic_cast<LineJointDef*>(&joint) || dynamic_cast<PivotJointDef*>(&joint);
    const char* first = capital ? "Joined obj 1 ID" : "joined obj 1 ID";
    const char* second = capital ? "Joined obj 2 ID" : "joined obj 2 ID";
    return {
        {first, "joinedObject1PEI", &joint.joinedObject1ID, {}, Choices::ShapedParts},
        {second, "joinedObject2PEI", &joint.joinedObject2ID, {}, Choices::ShapedParts},
    };
}

PartFields anchorFields(AnchoredJointDef& joint) {
    return {
        {"Anchor 1", "anchor1Pos", &joint.anchor1Pos},
        {"Anchor 2", "anchor2Pos", &joint.anchor2Pos},
    };
}

PartFields distanceFields(DistanceJointDef& joint) {
    return {
        {"Joint min", "jointMin", &joint.jointMin, length},
        {"Joint max", "jointMax", &joint.jointMax, length},
    };
}

PartFields lineFields(LineJointDef& joint) {
    return {
        {"Direction", "direction", &joint.direction, Range{-10, 10, 0.001}},
        {"Joint min", "jointMin", &joint.jointMin, length},
        {"Joint max", "jointMax", &joint.jointMax, length},
    };
}

PartFields weldFields(WeldJointDef& joint) {
    return {{"Phase", "phase", &joint.phase, signedFraction}};
}

PartFields angleFields(AngleJointDef& joint) {
    return {
        {"Joint min", "jointMin", &joint.jointMin, signedFraction},
        {"Joint max", "jointMax", &joint.jointMax, signedFraction},
        {"Ratio", "ratio", &joint.ratio, signedFraction},
    };
}

/// A motor turns its one partner against the world.
PartFields motorFields(MotorJointDef& motor) {
    return {
        {"Joined Object ID", "pickerID", &motor.joinedObject2ID, {}, Choices::ShapedParts},
        {"Rate", "rate", &motor.rate, Range{0, 10000, 0.1}},
        {"Ratio", "ratio", &motor.ratio, Range{0, 10, 0.1}},
        {"channel", "channel", &motor.channel, Range{0, 10, 1}},
        {"motor enabled", "motorE", &motor.motorEnabled},
        {"brake enabled", "brakeE", &motor.brakeEnabled},
        {"acc.Impulse", "accImpulse", &motor.accelerationImpulse, Range{0, 100000, 1}},
        {"rev.acc.Imp", "revAccImpulse", &motor.reverseAccelerationImpulse, Range{0, 100000, 1}},
        {"maxAngVel", "maxAngVel", &motor.maxAngularVelocity, Range{0, 100, 0.5}},
        {"maxRevAngVel", "maxRevAngVel", &motor.maxReverseAngularVelocity, Range{0, 100, 0.5}},
    };
}

}  // namespace

PartForm formOf(VehiclePartDefinition& part) {
    PartForm form;
    // Appends a group of rows if the part is of the kind that they are for.
    const auto add = [&]<class Record>(PartFields (*fieldsOf)(Record&)) {
        auto* record = dynamic_cast<Record*>(&part);
        if (!record) return;
        for (const PartField& field : fieldsOf(*record)) form.fields.push_back(field);
    };
    const bool shaped = dynamic_cast<VehiclePartDefinitionWithShapes*>(&part);
    const bool joint = dynamic_cast<ConstraintPartDefinition*>(&part);

    if (shaped || joint) form.fields = idFields(part);
    add(bodyFields);
    if (shaped) form.shapesButtonAt = form.fields.size();
    add(shapedPartFields);
    add(exhaustFields);
    add(jointFields);
    if (!dynamic_cast<MotorJointDef*>(&part)) add(partnerFields);
    add(anchorFields);
    add(distanceFields);
    add(lineFields);
    add(weldFields);
    add(angleFields);
    add(motorFields);
    return form;
}

}  // namespace trx
