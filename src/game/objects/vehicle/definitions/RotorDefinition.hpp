#pragma once

#include "game/objects/vehicle/definitions/VehiclePartDefinition.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

/// How gas and brake turn the vehicle. The "high" values count in the air and while it is tilted into the window, the
/// "low" ones otherwise; "reverse" is counter-clockwise.
class RotorDefinition : public VehiclePartDefinition {
public:
    RotorDefinition() { objectID = "__rotor__"; }

    bool enabled = true;
    std::string joinedObjectID;                ///< the part that is turned
    std::vector<std::string> joinedWheelsIDs;  ///< airborne means that none of these touches anything
    double minAngle = pi / 4;
    double maxAngle = 3 * pi / 4;
    double maxLowAngularVelocity = 2;
    double maxLowReverseAngularVelocity = 2;
    double maxHighAngularVelocity = 5;         ///< stored only
    double maxHighReverseAngularVelocity = 5;  ///< stored only
    double lowAccelerationImpulse = 500;
    double lowReverseAccelerationImpulse = 500;
    double highAccelerationImpulse = 1500;         ///< despite the name, the angular velocity that is set
    double highReverseAccelerationImpulse = 1500;  ///< likewise
    bool rotorEnabled = false;                     ///< stored only

protected:
    void listFields(RecordFields& field) override;
};

}  // namespace trx
