/*
 * Describes a truck and the cistern it tows, joined by one pivot. The front wheel only brakes, the
 * two rear chassis wheels drive, and the cistern's two wheels have no motor and so neither drive
 * nor brake.
 */
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"

namespace trx {

VehicleTable Truck::table() {
    // Here x and the height 12 are in the vehicle's frame, while the hanging point is in the
    // carrier's. With the cistern at (-265, -105), its point (-72, 90) lies at (-337, -15), right
    // above the wheel at x = -337.
    const auto wheel = [](double x, int layer, const char* carrier, Point hangingPoint, std::optional<Motor> motor) {
        return Wheel{.look{.texture = "truck_wheel", .layer = layer},
                     .position{x, 12},
                     .radius = 40,
                     .material{0.3, 4, 5, 0.5, 3},
                     .carrier = carrier,
                     .hangingPoint = hangingPoint,
                     .spring{30, 35, soft(6, 0.01)},
                     .guide{0.1, 15, 45, 10},
                     .motor = motor};
    };
    const physics::Material steel{0, 1, 2, 3, 0.01};
    // Top speeds are left at Motor's defaults, 20 forwards and 10 in reverse.
    const Motor motor{.impulse{15000, 10000}, .settings = soft(5, 0.5)};
    // Moving the cistern means adjusting its coupling as well: (-265 + 175, -105 + 55) = (-90,
    // -50) now meets the chassis's anchor exactly.
    return {
        .fuel{.driving = 0.006, .idle = 0.003},
        .tuning{.airRampStep = 0.05},
        .bodies{
            {.look{"truck_body", "truck_gold_body", 1, {0, -70}},
             .material = steel,
             .shapes{rectangle({-210, -45}, {-5, 0}), rectangle({-5, -160}, {25, 0}), rectangle({25, -80}, {200, 0})}},
            {.id = "cistern",
             .look{"truck_cistern", "truck_cistern_gold"},
             .position{-265, -105},
             .material = steel,
             .shapes{rectangle({-230, -105}, {220, 50}), polygon({{-210, 50}, {25, 50}, {-15, 115}, {-210, 115}})}},
        },
        .wheels{
            wheel(123, 0, "chassis", {123, -15}, brakeOnly()),
            wheel(-80, 2, "chassis", {-80, -15}, motor),
            wheel(-165, 2, "chassis", {-165, -15}, motor),
            wheel(-337, 2, "cistern", {-72, 90}, {}),
            wheel(-423, 2, "cistern", {-158, 90}, {}),
        },
        .couplings{{"CISTERN_BODY_PJ", {"cistern", {175, 55}}, {"chassis", {-90, -50}}, rigid(5)}},
        .airRotation = 0.8,
        .driver{.position{70, -69}, .seat{70, -55}, .hand{82, -80}, .shoulderFrequency = 8},
        .exhaust{{-25, -153}},
    };
}

}  // namespace trx
