/*
 * A wheel differs from its base only in having its picture centred by default.
 */
#pragma once

#include "game/objects/vehicle/definitions/bodies/VehiclePartDefinitionWithShapes.hpp"

namespace trx {

class WheelDef : public VehiclePartDefinitionWithShapes {
public:
    WheelDef() { centerTexture = true; }
};

}  // namespace trx
