#pragma once

#include "platform/core/Object.hpp"

#include <memory>
#include <vector>

namespace trx {

class RotorDefinition;
class VehicleDef;
class VehiclePartWithShapes;
class WheelPart;

/// What the air rotation turns, and the wheels that tell whether the vehicle is airborne.
class VehicleRotor : public Object {
public:
    /// The definition must have a rotor.
    explicit VehicleRotor(const VehicleDef& vehicleDef);

    const RotorDefinition& rotorDef() const { return *_rotorDef; }
    /// Has the wheel track its contacts until the rotor is disposed.
    void addControlWheel(WheelPart& wheel);
    /// Also true without any wheels.
    bool isOffTheGround() const;

    Ref<VehiclePartWithShapes> joinedObject;

protected:
    void onDispose() override;

private:
    std::shared_ptr<const RotorDefinition> _rotorDef;
    std::vector<Ref<WheelPart>> _wheels;
};

}  // namespace trx
