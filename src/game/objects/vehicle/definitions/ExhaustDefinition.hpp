#pragma once

#include "game/objects/vehicle/definitions/VehiclePartDefinition.hpp"
#include "game/objects/vehicle/definitions/geometry/PointDef.hpp"

namespace trx {

class ExhaustDefinition : public VehiclePartDefinition {
public:
    ExhaustDefinition() { objectID = "__exhaust__"; }

    PointDef position;       ///< in the joined part's frame
    double emitAngle = 180;  ///< in degrees, clockwise from forwards
    bool enabled = false;
    std::string joinedObjectID = "REQUIRED !";

protected:
    void listFields(RecordFields& field) override;
};

}  // namespace trx
