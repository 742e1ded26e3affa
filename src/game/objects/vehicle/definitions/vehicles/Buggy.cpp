/*
 * Supplies the buggy's numbers as one VehicleTable, which PremadeVehicle builds afresh for each
 * definition and hands to fill().
 */
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"

namespace trx {

VehicleTable Buggy::table() {
    // Each wheel starts within its spring's range: the front centre (75, 5) is 2 ahead of and 20
    // below its hanging point, about 20.1 away, where the spring allows 20 to 30. Moving a wheel
    // without its hanging point changes that distance. The rear tyre gets its weight from a
    // density of 4.8 against 1.2, as well as from its radius.
    return {
        .fuel{.driving = 0.045, .idle = 0.035},
        .tuning{.airRampStep = 0.05},
        .bodies{{
            .look{"buggy_body", "buggy_gold_body", 1, {0, -43}},
            .material{0, 3, 3, 3, 3},
            .shapes{rectangle({-35, -62}, {40, -20}), polygon({{-98, -79}, {-53, -98}, {-30, -67}, {-35, -20}}),
                    polygon({{40, -60}, {70, -28}, {60, -20}, {40, -20}})},
        }},
        .wheels{
            {.look{"buggy_wheel_front"},
             .position{75, 5},
             .radius = 20,
             .material{0.6, 1.2, 1.2, 1.2, 1.2},
             .hangingPoint{73, -15},
             .spring{20, 30, soft(5, 0.0001)},
             .guide{0.1, 5, 45, 10},
             .motor = Motor{.topSpeed{20, 20}, .impulse{4200, 4200}}},
            {.look{"buggy_wheel_rear"},
             .position{-70, 0},
             .radius = 25,
             .material{0.6, 1.2, 1.2, 4.8, 1.2},
             .hangingPoint{-65, -20},
             .spring{20, 30, soft(5, 0.0001)},
             .guide{-0.2, 5, 45, 10},
             .motor = Motor{.topSpeed{20, 20}, .impulse{4000, 4000}, .rate = 20, .settings = soft(1, 0.01)}},
        },
        .airRotation = 0.8,
        .driver{.position{0, -36}, .seat{0, -22}, .hand{16, -40}, .grip = soft(4, 0.8), .shoulderFrequency = 8},
        .exhaust{{-118, -61}, 270},
    };
}

}  // namespace trx
