/*
 * Builds a motor's joint from the rate and ratio in its record, and lets go of the joint and the
 * controlled part on disposal.
 */
#include "game/objects/vehicle/parts/MotorPart.hpp"

#include "game/objects/vehicle/definitions/constraints/JointDefs.hpp"
#include "platform/physics/Joints.hpp"

namespace trx {

physics::MotorJoint* MotorPart::createJoint(physics::Body* body1, physics::Body* body2) {
    if (body1 && body2) {
        _motorJoint = make<physics::MotorJoint>(*body1, *body2, _motorJointDef->rate, _motorJointDef->ratio);
    }
    // If a body is missing, a joint made earlier is returned unchanged.
    return _motorJoint;
}

void MotorPart::onDispose() {
    _motorJoint.disposeAndReset();
    _controlledPart = nullptr;
    Object::onDispose();
}

}  // namespace trx
