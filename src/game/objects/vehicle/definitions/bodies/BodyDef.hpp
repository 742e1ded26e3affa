#pragma once

#include "game/objects/vehicle/definitions/bodies/VehiclePartDefinitionWithShapes.hpp"

namespace trx {

class BodyDef : public VehiclePartDefinitionWithShapes {
public:
    static constexpr const char* VEHICLE_PHYSICS_GROUP = "vehicle_PG";
    static constexpr const char* DRIVER_PHYSICS_GROUP = "driver_PG";
    /// The part whose touching the ground ends a run.
    static constexpr const char* HEAD_PHYSICS_GROUP = "head_PG";

    std::string physicsGroup = VEHICLE_PHYSICS_GROUP;

protected:
    void listFields(RecordFields& field) override;
};

}  // namespace trx
