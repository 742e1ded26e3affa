/*
 * Describes the editable fields of each kind of vehicle part as lists of PartField. Each entry
 * points straight into the record it was made from, so a list must not outlive that record.
 * PartEditPanel calls the same functions twice, once to fill rows and once to save them, and
 * matches the two by propertyID. The joint lists are put together from small shared groups, and
 * the order of the operands is the order of the rows on screen.
 */
#include "game/display/ui/vehicleEdit/panels/PartForms.hpp"

#include <limits>

namespace trx::partForms {

namespace {

using Range = ui::NumberRange;

// Open at the top only; the lower end is still 0.
constexpr Range unbounded{0, std::numeric_limits<double>::infinity(), 1};
constexpr Range length{0, 1000, 1};
constexpr Range signedFraction{-100, 100, 0.01};

// The two sets differ in case alone. The property ids in partners() are the same for both, so the
// choice affects only what is displayed.
constexpr const char* smallCaptions[] = {"joined obj 1 ID", "joined obj 2 ID"};
constexpr const char* capitalCaptions[] = {"Joined obj 1 ID", "Joined obj 2 ID"};

// Takes the upper list by value, so in a chain such as a + b + c the temporary result is extended
// rather than copied for each step.
PartFields operator+(PartFields above, const PartFields& below) {
    above.insert(above.end(), below.begin(), below.end());
    return above;
}

// The array reference has a fixed size of two, so a caption list of another length does not
// compile. Empty braces stand for no number range, as ids are text.
PartFields partners(ConstraintPartDefinition& joint, const char* const (&captions)[2]) {
    return {
        {captions[0], "joinedObject1PEI", &joint.joinedObject1ID, {}, Choices::ShapedParts},
        {captions[1], "joinedObject2PEI", &joint.joinedObject2ID, {}, Choices::ShapedParts},
    };
}

PartFields anchors(AnchoredJointDef& joint) {
    return {
        {"Anchor 1", "anchor1Pos", &joint.anchor1Pos},
        {"Anchor 2", "anchor2Pos", &joint.anchor2Pos},
    };
}

// A template, so it accepts any record with jointMin and jointMax members without needing a common
// base class for them.
PartFields limits(auto& joint, const Range& range) {
    return {
        {"Joint min", "jointMin", &joint.jointMin, range},
        {"Joint max", "jointMax", &joint.jointMax, range},
    };
}

}  // namespace

PartFields idFields(VehiclePartDefinition& part) {
    return {{"object ID", "objectID", &part.objectID}};
}

PartFields bodyFields(BodyDef& body) {
    return {{"Physics Group", "physicsGroupPEI", &body.physicsGroup, {}, Choices::PhysicsGroups}};
}

// The row "Offset" edits the part's position, while "Texture Offset" has a field of its own.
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

// The joined object is typed in as plain text here, as no Choices are given; the joints offer a
// pick list instead.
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

PartFields distanceFields(DistanceJointDef& joint) {
    return partners(joint, smallCaptions) + anchors(joint) + limits(joint, length);
}

PartFields lineFields(LineJointDef& joint) {
    // Needs a named list, because a braced initialiser cannot be an operand of +.
    const PartFields direction{{"Direction", "direction", &joint.direction, Range{-10, 10, 0.001}}};
    return partners(joint, capitalCaptions) + anchors(joint) + direction + limits(joint, length);
}

PartFields pivotFields(PivotJointDef& joint) {
    return partners(joint, capitalCaptions) + anchors(joint);
}

PartFields weldFields(WeldJointDef& joint) {
    const PartFields phase{{"Phase", "phase", &joint.phase, signedFraction}};
    return partners(joint, smallCaptions) + anchors(joint) + phase;
}

// There are no anchor rows, and the limits run from -100 to 100, so a minimum may be negative
// here, unlike with the lengths of distance and line joints.
PartFields angleFields(AngleJointDef& joint) {
    const PartFields ratio{{"Ratio", "ratio", &joint.ratio, signedFraction}};
    return partners(joint, smallCaptions) + limits(joint, signedFraction) + ratio;
}

// Does not use partners(), since only joinedObject2ID gets a row. joinedObject1ID has none, so
// saving the form leaves it unchanged.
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

}  // namespace trx::partForms
