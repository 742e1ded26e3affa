/*
 * Describes the monster truck, whose two wheels share one tyre material and one motor and differ
 * only in place, texture and the lean of their guides.
 */
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"

namespace trx {

VehicleTable MonsterTruck::table() {
    const physics::Material tyre{0.4, 0.55, 0.55, 0.8, 0.55};
    // The rate and ratio left out here stay at Motor's defaults, 10 and 1.
    const Motor motor{.topSpeed{18, 18}, .impulse{5000, 5000}, .settings = rigid(6)};
    // With no airRampStep given, fill() keeps the value that the definition has after its reset.
    // Both tyres reach down to y = 30 + 50 = 80, so the truck starts level; change the height or
    // radius of both wheels together.
    return {
        .fuel{.driving = 0.09, .idle = 0.045},
        .tuning{.groundPush = 30, .landingPush = 0.2, .landingPushDecay = 0.05},
        .bodies{{
            .look{"monster_body", "monster_gold_body", 1, {0, -40}},
            .material{0, 2, 2, 2, 0.01},
            .shapes{polygon({{-54, -80}, {-2, -70}, {-23, 0}, {-70, 0}}),
                    polygon({{40, -75}, {100, -70}, {105, 0}, {0, 0}})},
        }},
        .wheels{
            {.look{.texture = "monster_wheel_front", .layer = 2},
             .position{75, 30},
             .radius = 50,
             .material = tyre,
             .hangingPoint{75, 0},
             .spring{35, 45, soft(3, 0.0001)},
             .guide{0.1, 5, 90, 3},
             .motor = motor},
            {.look{.texture = "monster_wheel_rear", .layer = 2},
             .position{-50, 30},
             .radius = 50,
             .material = tyre,
             .hangingPoint{-50, 0},
             .spring{35, 45, soft(3, 0.0001)},
             .guide{-0.1, 5, 90, 3},
             .motor = motor},
        },
        .airRotation = 0.4,
        .driver{.position{-3, -45}, .seat{-3, -35}, .hand{12, -45}, .neckFrequency = 6, .shoulderFrequency = 6},
        .exhaust{{-100, -75}},
    };
}

}  // namespace trx
