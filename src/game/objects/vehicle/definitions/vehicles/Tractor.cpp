/*
 * Takes the dragster's table and empties its front motor, so fill() adds no motor joint there.
 */
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"

namespace trx {

VehicleTable Tractor::table() {
    VehicleTable table = Dragster::table();
    table.wheels.front().motor.reset();
    return table;
}

}  // namespace trx
