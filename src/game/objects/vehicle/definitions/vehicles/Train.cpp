/*
 * Describes a locomotive that pulls two wagons, with small lambdas standing in for rows that
 * repeat. Bodies, wheels and couplings refer to each other by the IDs "chassis", "wagon1" and
 * "wagon2", so an ID has to be changed in every place at once. Only the two driving wheels have
 * motors; the others roll without drive or brake.
 */
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"

namespace trx {

VehicleTable Train::table() {
    const physics::Material steel{0, 1, 2, 3, 0.01};
    const physics::Material rim{0.3, 2, 1, 0.5, 1};
    // The hanging point is in the carrier's frame but x is in the vehicle's. For wagon1 at (-235,
    // -27), the point (35, 17) lies at (-200, -10), straight above the wheel at (-200, 16) and 26
    // away, the top of the spring's range.
    const auto smallWheel = [&](double x, int layer, const char* carrier, Point hangingPoint) {
        return Wheel{.look{"locomotive_wheel_front", "locomotive_gold_wheel_front", layer},
                     .position{x, 16},
                     .radius = 18,
                     .material = rim,
                     .carrier = carrier,
                     .hangingPoint = hangingPoint,
                     .spring{24, 26, soft(10, 0.9)},
                     .guide{0.1, 20, 32, 10}};
    };
    // These wheels hang from the default carrier, the chassis, so one x serves for both position
    // and hanging point.
    const auto drivingWheel = [&](double x) {
        return Wheel{.look{"locomotive_wheel_rear", "locomotive_gold_wheel_rear", 2},
                     .position{x, 5},
                     .radius = 30,
                     .material = rim,
                     .hangingPoint{x, -20},
                     .spring{23, 27, soft(10, 0.9)},
                     .guide{0.1, 19, 31, 10},
                     .motor = Motor{.topSpeed{25, 10}, .impulse{1500, 1000}, .settings = soft(5, 0.5)}};
    };
    // Both wagons look alike in the plain version and differ only in their gold texture.
    const auto wagon = [&](const char* id, double x, const char* goldTexture) {
        return Body{id, {"locomotive_cart_normal", goldTexture}, {x, -27}, steel, {rectangle({-75, -40}, {75, 40})}};
    };
    // Each coupling's anchors should meet: wagon1's (95, -5) lies at (-235 + 95, -27 - 5) = (-140,
    // -32), the chassis's own anchor. The exhaust sits at the middle of the top edge of the
    // rectangle from x = 80 to 110.
    return {
        .fuel{.driving = 0.006, .idle = 0.003},
        .tuning{.airRampStep = 0.05},
        .bodies{
            {.look{"locomotive_body", "locomotive_gold_body", 1, {0, -80}},
             .material = steel,
             .shapes{rectangle({-140, -57}, {140, 12}), rectangle({-80, -170}, {5, -57}),
                     rectangle({80, -150}, {110, -85}), rectangle({5, -85}, {120, -57})}},
            wagon("wagon1", -235, "locomotive_gold_cart_normal"),
            wagon("wagon2", -420, "locomotive_gold_cart_cut"),
        },
        .wheels{
            smallWheel(70, 2, "chassis", {70, -10}),
            drivingWheel(-25),
            drivingWheel(-90),
            smallWheel(-200, 0, "wagon1", {35, 17}),
            smallWheel(-270, 0, "wagon1", {-35, 17}),
            smallWheel(-385, 0, "wagon2", {35, 17}),
            smallWheel(-455, 0, "wagon2", {-35, 17}),
        },
        .couplings{
            {"WAGON1_BODY_PJ", {"wagon1", {95, -5}}, {"chassis", {-140, -32}}, rigid(5)},
            {"WAGON1_WAGON2_PJ", {"wagon1", {-93, -5}}, {"wagon2", {93, -5}}, rigid(5)},
        },
        .airRotation = 0.8,
        .driver{.position{-90, -69},
                .headLayer = 1,
                .armLayer = 2,
                .seat{-90, -55},
                .hand{-78, -80},
                .shoulderFrequency = 8},
        .exhaust{{95, -150}, 0},
    };
}

}  // namespace trx
