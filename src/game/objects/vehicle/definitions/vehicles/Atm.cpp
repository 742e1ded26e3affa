/*
 * Gives one vehicle's numbers as a table: a body of two boxes, and two wheels that each have a
 * spring, a guide and a motor.
 */
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"

namespace trx {

VehicleTable Atm::table() {
    // In the order elasticity, dynamic friction, static friction, density, rolling friction.
    const physics::Material tyre{0.4, 0.5, 0.5, 1.3, 0.5};
    // The boxes meet at y = -22: the upper is 170 by 31, the lower 70 by 22. The wheel centres are
    // 57 + 60 = 117 apart, which leaves 57 between two wheels of radius 30.
    return {
        .fuel{.driving = 0.09, .idle = 0.03},
        .tuning{.airRampStep = 0.05, .groundPush = 10, .landingPush = 0.05, .landingPushDecay = 0.05},
        .bodies{{
            .look{"atm_body", "atm_gold_body", 1, {0, -30}},
            .material{0, 2, 2, 4, 0.01},
            .shapes{rectangle({-85, -53}, {85, -22}), rectangle({-35, -22}, {35, 0})},
        }},
        .wheels{
            {.look{.texture = "atm_wheel_front", .layer = 2},
             .position{57, 10},
             .radius = 30,
             .material = tyre,
             .hangingPoint{52, -8},
             .spring{20, 30, soft(2, 0.0001)},
             .guide{0.3, 5, 60, 7},
             .motor = Motor{.topSpeed{20, 20}, .impulse{4500, 4500}, .rate = 100, .settings = soft(10, 1)}},
            {.look{.texture = "atm_wheel_rear", .layer = 2},
             .position{-60, 10},
             .radius = 30,
             .material = tyre,
             .hangingPoint{-55, -8},
             .spring{20, 30, soft(2, 0.0001)},
             .guide{-0.3, 5, 60, 7},
             .motor = Motor{.topSpeed{20, 20}, .impulse{4000, 4500}, .rate = 100, .settings = soft(10, 1)}},
        },
        .airRotation = 0.4,
        .driver{.position{0, -40}, .seat{0, -26}, .hand{12, -51}},
        .exhaust{{-85, -39}},
    };
}

}  // namespace trx
