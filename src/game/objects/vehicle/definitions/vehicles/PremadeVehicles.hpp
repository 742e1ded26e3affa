#pragma once

#include "game/objects/vehicle/definitions/vehicles/VehicleTable.hpp"

namespace trx {

/// Gives a vehicle's table() its two operations. Both reset the definition, fill it and return it; the gold variant
/// differs only in textures.
template <class Vehicle>
struct PremadeVehicle : VehicleTable {
    static VehicleDef& getDefinition(VehicleDef& vehicleDef) { return Vehicle::table().fill(vehicleDef, false); }
    static VehicleDef& getGoldDefinition(VehicleDef& vehicleDef) { return Vehicle::table().fill(vehicleDef, true); }
};

/// The car that a new player starts with; rear-wheel drive.
struct Mustang : PremadeVehicle<Mustang> {
    static VehicleTable table();
};

/// Light, with raked forks and rear-wheel drive.
struct Motorbike : PremadeVehicle<Motorbike> {
    static VehicleTable table();
};

/// Drives both wheels, of which the rear one is large and heavy.
struct Buggy : PremadeVehicle<Buggy> {
    static VehicleTable table();
};

/// The all-terrain quad: both wheels driven, on the softest springs.
struct Atm : PremadeVehicle<Atm> {
    static VehicleTable table();
};

/// The largest wheels and the longest travel.
struct MonsterTruck : PremadeVehicle<MonsterTruck> {
    static VehicleTable table();
};

/// Tows a tank trailer. Like those below, it is offered only by the editor.
struct Truck : PremadeVehicle<Truck> {
    static VehicleTable table();
};

/// A locomotive with two wagons.
struct Train : PremadeVehicle<Train> {
    static VehicleTable table();
};

/// Long and low, with a large driven rear wheel.
struct Dragster : PremadeVehicle<Dragster> {
    static VehicleTable table();
};

/// The dragster without its front brake.
struct Tractor : PremadeVehicle<Tractor> {
    static VehicleTable table();
};

}  // namespace trx
