#pragma once

#include "platform/core/Object.hpp"

#include <memory>

namespace trx {

namespace physics {
class Body;
class MotorJoint;
}  // namespace physics

class MotorJointDef;
class VehiclePartWithShapes;

/// A motor's record, its joint and the part that it turns. Disposing it takes the joint out of its space.
class MotorPart : public Object {
public:
    explicit MotorPart(std::shared_ptr<const MotorJointDef> motorJointDef) : _motorJointDef(std::move(motorJointDef)) {}

    /// Makes the joint, in no space yet, if both bodies are given. Returns the joint that is held then, or null.
    physics::MotorJoint* createJoint(physics::Body* body1, physics::Body* body2);
    physics::MotorJoint* motorJoint() const { return _motorJoint; }
    const MotorJointDef& motorJointDef() const { return *_motorJointDef; }

    VehiclePartWithShapes* controlledPart() const { return _controlledPart; }
    void setControlledPart(Ref<VehiclePartWithShapes> part) { _controlledPart = std::move(part); }

protected:
    void onDispose() override;

private:
    std::shared_ptr<const MotorJointDef> _motorJointDef;
    Ref<physics::MotorJoint> _motorJoint;
    Ref<VehiclePartWithShapes> _controlledPart;
};

}  // namespace trx
