/*
 * Describes the Mustang, a rear-driven car whose front wheel only brakes, and sets more of the
 * driver's fields than a table has to, replacing the defaults for the head, arm, grip and joint
 * frequencies.
 */
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"

namespace trx {

VehicleTable Mustang::table() {
    // Both wheels use this one material, so they grip and weigh the same.
    const physics::Material tyre{0.5, 0.4, 0.4, 0.7, 0.4};
    // Heights count upwards from the trunk although y points down: with the trunk at y = -35,
    // headAbove = 50 puts the head at -85 and armAbove = 18 puts the arm at -53. The seat weld is
    // marked breakUnderForce, which the default weld settings here leave unset.
    return {
        .fuel{.driving = 0.099, .idle = 0.025},
        .tuning{.airRampStep = 0.05, .groundPush = 35},
        .bodies{{
            .look{"mustang_body", "mustang_gold_body", 1, {0, -43}},
            .material{0, 2, 2, 5, 0.01},
            .shapes{rectangle({-91, -40}, {80, -18}), polygon({{-104, -45}, {-75, -85}, {-60, -70}, {-60, -45}}),
                    polygon({{25, -87}, {80, -43}, {75, -33}, {11, -30}})},
        }},
        .wheels{
            {.look{"mustang_wheel"},
             .position{73, 0},
             .radius = 32,
             .material = tyre,
             .hangingPoint{73, -16},
             .spring{25, 45, soft(5, 0.001)},
             .guide{0.1, 5, 60, 10},
             .motor = brakeOnly()},
            {.look{"mustang_wheel"},
             .position{-85, 0},
             .radius = 32,
             .material = tyre,
             .hangingPoint{-85, -16},
             .spring{25, 45, soft(5, 0.001)},
             .guide{0.1, 5, 60, 10},
             .motor = Motor{.topSpeed{13, 13}, .impulse{2850, 2850}, .rate = 20, .settings = soft(8, 0.005)}},
        },
        .airRotation = 0.9,
        .driver{.position{-15, -35},
                .headAbove = 50,
                .armAbove = 18,
                .headTextureOffset{0, -10},
                .seat{-15, -25},
                .seatWeld{.frequency = 8, .damping = 0.5, .breakUnderForce = true},
                .hand{10, -35},
                .handOnArm{-17, 2},
                .grip = soft(6, 0.6),
                .neckFrequency = 12,
                .shoulderFrequency = 12},
        .exhaust{{-130, -15}},
    };
}

}  // namespace trx
