#pragma once

#include "game/objects/vehicle/definitions/VehicleDef.hpp"

#include <optional>

namespace trx {

/// The numbers in which the premade vehicles differ; fill() adds all that they have in common. A table draws its
/// vehicle facing right with y down. Materials read elasticity, dynamic and static friction, density, rolling friction.
struct VehicleTable {
    using Shape = std::shared_ptr<GeometryDefinition>;
    using Settings = physics::JointSettings;

    static Shape circle(double radius);
    static Shape rectangle(Point topLeft, Point botRight);
    static Shape polygon(std::vector<PointDef> points);
    static constexpr Settings rigid(double frequency, double damping = 1) { return {true, frequency, damping}; }
    static constexpr Settings soft(double frequency, double damping) { return {false, frequency, damping}; }

    struct Fuel {
        double driving;
        double idle;
    };
    /// What is left out stays as the definition has it.
    struct Tuning {
        std::optional<double> airRampStep;
        std::optional<double> groundPush;
        std::optional<double> landingPush;
        std::optional<double> landingPushDecay;
    };
    struct Look {
        const char* texture;
        const char* goldTexture = nullptr;  ///< null if it is the same
        int layer = 0;
        Point offset;
    };
    struct Body {
        const char* id = "chassis";
        Look look;
        Point position;
        physics::Material material;
        std::vector<Shape> shapes;
    };
    /// Keeps the wheel's centre at a distance from its hanging point.
    struct Spring {
        double min;
        double max;
        Settings settings;
    };
    /// A rigid line down from the hanging point, which leans forwards by `lean` per unit.
    struct Guide {
        double lean;
        double min;
        double max;
        double frequency;
    };
    struct BothWays {
        double forward;
        double reverse;
    };
    /// Every motor brakes. The defaults are those of one that does nothing else.
    struct Motor {
        bool drives = true;
        BothWays topSpeed{20, 10};
        BothWays impulse{1000, 1000};
        double rate = 10;
        double ratio = 1;
        Settings settings;
    };
    struct Wheel {
        Look look;
        Point position;
        double radius;
        physics::Material material;
        const char* carrier = "chassis";
        Point hangingPoint;  ///< in the carrier's frame
        Spring spring;
        Guide guide;
        std::optional<Motor> motor;
    };
    struct Anchor {
        const char* part;
        Point point;
    };
    struct Coupling {
        const char* id;
        Anchor first;
        Anchor second;
        Settings settings;
    };
    struct Driver {
        Point position;  ///< of the trunk
        double headAbove = 40;
        double armAbove = 10;
        Point headTextureOffset;
        int headLayer = 0;
        int armLayer = 0;
        Point seat;  ///< on the chassis
        Settings seatWeld;
        Point hand;  ///< on the chassis
        Point handOnArm{-15, 2};
        Settings grip = soft(8, 0.8);
        double neckFrequency = 10;
        double shoulderFrequency = 10;
    };
    struct Exhaust {
        Point position;
        double degrees = 180;
    };

    static constexpr Motor brakeOnly() { return {.drives = false}; }

    /// Resets the definition and fills it. The shapes pass to it, so a table serves once.
    VehicleDef& fill(VehicleDef& definition, bool gold) &&;

    Fuel fuel;
    Tuning tuning;
    std::vector<Body> bodies;   ///< the chassis first
    std::vector<Wheel> wheels;  ///< the front one first
    std::vector<Coupling> couplings;
    double airRotation;  ///< radians a second
    Driver driver;
    Exhaust exhaust;
};

}  // namespace trx
