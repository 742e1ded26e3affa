/*
 * Describes the dragster, which is driven at the rear and braked at both wheels, and also serves
 * as the base of Tractor::table(), so a change to these numbers alters both vehicles.
 */
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"

namespace trx {

VehicleTable Dragster::table() {
    // Shared by both wheels; static friction, 2, is twice the dynamic, 1.
    const physics::Material tyre{0.3, 1, 2, 0.5, 1};
    // The front wheel has to stay first, because Tractor clears the motor of wheels.front(). The
    // rear motor is uneven by design of its numbers: 25 forwards but 10 in reverse.
    return {
        .fuel{.driving = 0.006, .idle = 0.003},
        .tuning{.airRampStep = 0.05},
        .bodies{{
            .look{"dragster_body", "dragster_gold_body", 1, {0, -60}},
            .material{0, 2, 3, 3, 0.01},
            .shapes{rectangle({-105, -45}, {65, 0}), polygon({{-150, -135}, {-85, -115}, {-30, -45}, {-130, -45}}),
                    polygon({{65, -45}, {150, 0}, {140, 10}, {65, 0}})},
        }},
        .wheels{
            {.look{.texture = "dragster_wheel_front", .layer = 2},
             .position{102, 9},
             .radius = 21,
             .material = tyre,
             .hangingPoint{102, -5},
             .spring{18, 22, soft(4, 0.1)},
             .guide{0.1, 10, 30, 10},
             .motor = brakeOnly()},
            {.look{.texture = "dragster_wheel_rear", .layer = 2},
             .position{-80, -15},
             .radius = 44,
             .material = tyre,
             .hangingPoint{-70, -40},
             .spring{38, 45, soft(4, 0.1)},
             .guide{-0.4, 10, 52, 10},
             .motor = Motor{.topSpeed{25, 10}, .impulse{1500, 1000}, .rate = 25, .settings = soft(1, 0.1)}},
        },
        .airRotation = 0.8,
        .driver{.position{0, -25}, .seat{0, -15}, .hand{12, -35}},
        .exhaust{{-130, -64}},
    };
}

}  // namespace trx
