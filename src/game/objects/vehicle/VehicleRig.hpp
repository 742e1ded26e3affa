#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace trx {

namespace physics {
class Body;
class Joint;
class Space;
}  // namespace physics

class ConstraintPartDefinition;
class DriverBodyPart;
class MotorPart;
class PhysicsWorld;
class Scene;
class SwayObject;
class VehicleBodyPart;
class VehicleDef;
class VehiclePartWithShapes;
class VehicleRotor;
class WheelPart;

/// The parts and joints that one definition becomes in a scene. Whatever names a part that does not exist is left out.
class VehicleRig {
public:
    struct Joint {
        Ref<physics::Joint> joint;
        std::shared_ptr<const ConstraintPartDefinition> definition;
    };
    struct Exhaust {
        Ref<VehiclePartWithShapes> part;
        Point offset;        ///< in the part's frame
        double degrees = 0;  ///< from the part's forward direction
    };

    /// Builds it around the world's origin, into the scene of `world`.
    VehicleRig(const VehicleDef& definition, PhysicsWorld& world, int baseGroup);
    VehicleRig(const VehicleRig&) = delete;
    VehicleRig& operator=(const VehicleRig&) = delete;
    /// Takes the joints away, and has the scene remove the remaining parts at its next update.
    ~VehicleRig();

    void removePartsAtOnce();
    /// Stands every part at its record's position from `origin`, at rest, and joins them again after one free step.
    /// The motors are off afterwards.
    void place(Point origin);
    /// Switches all joints off and takes them out of the space, which leaves free parts.
    void breakUp();

    /// The first is the reference body. The driver of every premade vehicle is among them.
    const std::vector<Ref<VehicleBodyPart>>& bodies() const { return _bodies; }
    const std::vector<Ref<DriverBodyPart>>& driverBodies() const { return _driverBodies; }
    const std::vector<Ref<WheelPart>>& wheels() const { return _wheels; }
    /// The bodies, then the parts of the driver's own group, then the wheels.
    const std::vector<Ref<VehiclePartWithShapes>>& parts() const { return _parts; }
    /// The first of parts() with that id, or null.
    VehiclePartWithShapes* getVehiclePart(std::string_view id) const;
    physics::Body* getVehiclePartBody(std::string_view id) const;

    /// The distance, line, pivot, weld and angle joints, in that order.
    const std::vector<Joint>& joints() const { return _joints; }
    const std::vector<Ref<MotorPart>>& motorParts() const { return _motorParts; }
    VehicleRotor* rotor() const { return _rotor; }
    const std::optional<Exhaust>& exhaust() const { return _exhaust; }
    const std::vector<Ref<SwayObject>>& swayObjects() const { return _swayObjects; }
    /// Around the parts as they are defined, wherever they are now; with whole edges.
    const Rectangle& bounds() const { return _bounds; }

private:
    void addParts(const VehicleDef& definition, Scene& scene, int baseGroup);
    template <class Kind, class Record, class... Fields>
    void addJoints(const std::vector<std::shared_ptr<Record>>& records, Fields... fields);
    void addMotors(const VehicleDef& definition);
    void addRotor(const VehicleDef& definition);
    void addExhaust(const VehicleDef& definition);
    void measureBounds();
    /// Puts all joints into a space, active but for the motors; or, with null, switches them off and takes them out.
    void moveJointsTo(physics::Space* space);

    Ref<PhysicsWorld> _world;
    std::vector<Ref<VehicleBodyPart>> _bodies;
    std::vector<Ref<DriverBodyPart>> _driverBodies;
    std::vector<Ref<WheelPart>> _wheels;
    std::vector<Ref<VehiclePartWithShapes>> _parts;
    std::vector<Joint> _joints;
    std::vector<Ref<MotorPart>> _motorParts;
    Ref<VehicleRotor> _rotor;
    std::optional<Exhaust> _exhaust;
    std::vector<Ref<SwayObject>> _swayObjects;
    Rectangle _bounds;
};

}  // namespace trx
