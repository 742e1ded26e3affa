#pragma once

#include "game/objects/vehicle/definitions/VehiclePartDefinition.hpp"
#include "platform/physics/Joint.hpp"

namespace trx {

/// What all joints have: two partners, and the settings `stiff`, `frequency`, `damping`, `maxForce`, `maxError` and
/// `breakUnderForce`.
class ConstraintPartDefinition : public VehiclePartDefinition, public physics::JointSettings {
public:
    physics::JointSettings& settings() { return *this; }
    const physics::JointSettings& settings() const { return *this; }

    std::string joinedObject1ID;
    std::string joinedObject2ID;

protected:
    void listFields(RecordFields& field) override;
};

}  // namespace trx
