/*
 * Describes the motorbike, which is driven by its rear wheel while the front one only brakes.
 */
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"

namespace trx {

VehicleTable Motorbike::table() {
    // No gold texture is named, so the gold motorbike keeps these wheels and changes only its
    // body.
    const Look look{.texture = "motorbike_wheel", .layer = 2};
    const physics::Material tyre{0.4, 0.8, 0.8, 1.3, 0.8};
    // The front fork's numbers depend on each other: from (48, -35) to (72, 25) is 24 forwards and
    // 60 down, which gives the guide's lean of 24 / 60 = 0.4 and a length of about 64.6, within
    // the spring's 63 to 68.
    return {
        .fuel{.driving = 0.07, .idle = 0.028},
        .tuning{.airRampStep = 0.025},
        .bodies{{
            .look{"motorbike_body", "motorbike_gold_body", 1, {0, -30}},
            .material{0, 2, 2, 6.5, 0.01},
            .shapes{rectangle({-85, -53}, {85, -22}), rectangle({-35, -22}, {35, 0})},
        }},
        .wheels{
            {.look = look,
             .position{72, 25},
             .radius = 35,
             .material = tyre,
             .hangingPoint{48, -35},
             .spring{63, 68, soft(3, 0.0001)},
             .guide{0.4, 5, 80, 8},
             .motor = brakeOnly()},
            {.look = look,
             .position{-74, 25},
             .radius = 35,
             .material = tyre,
             .hangingPoint{-40, -30},
             .spring{63, 68, soft(3, 0.0001)},
             .guide{-0.3, 5, 80, 8},
             .motor = Motor{.topSpeed{15, 15}, .impulse{3600, 3600}, .rate = 100, .ratio = 100}},
        },
        .airRotation = 1,
        .driver{.position{0, -40}, .seat{0, -26}, .hand{12, -51}},
        .exhaust{{-85, -39}},
    };
}

}  // namespace trx
