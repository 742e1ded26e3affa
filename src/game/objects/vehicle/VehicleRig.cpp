/*
 * Builds a vehicle's physical parts from its definition, holds them together with joints, and
 * takes them apart again. Parts come first, since joints, motors, rotor and exhaust look them up
 * by name; a record whose part is not found is left out without an error. The joints enter and
 * leave the physics space together through moveJointsTo, which serves building, placing and
 * breaking up alike. Destroying the rig disposes the joints but only marks the parts for removal.
 */
#include "game/objects/vehicle/VehicleRig.hpp"

#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/parts/DriverBodyPart.hpp"
#include "game/objects/vehicle/parts/MotorPart.hpp"
#include "game/objects/vehicle/parts/SwayObject.hpp"
#include "game/objects/vehicle/parts/VehicleBodyPart.hpp"
#include "game/objects/vehicle/parts/VehicleRotor.hpp"
#include "game/objects/vehicle/parts/WheelPart.hpp"
#include "platform/physics/Joints.hpp"
#include "platform/physics/Space.hpp"
#include "platform/scene/PhysicsWorld.hpp"
#include "platform/scene/Scene.hpp"

namespace trx {

namespace {

constexpr double placingFrameSeconds = 0.01;

template <class Part>
Part* partNamed(const std::vector<Ref<Part>>& parts, std::string_view id) {
    const auto found = std::ranges::find_if(parts, [id](const Part* part) { return part->name() == id; });
    return found == parts.end() ? nullptr : found->get();
}

Rectangle truncated(const Rectangle& box) {
    const double left = std::trunc(box.x), top = std::trunc(box.y);
    // Right and bottom are cut too, counted from the cut left and top: x 1.8 and width 2.5 reach
    // from 1 to trunc(3.5) = 3, so the width is 2.
    return {left, top, std::trunc(left + box.width) - left, std::trunc(top + box.height) - top};
}

}  // namespace

VehicleRig::VehicleRig(const VehicleDef& definition, PhysicsWorld& world, int baseGroup) : _world(&world) {
    addParts(definition, *world.scene(), baseGroup);

    constexpr auto anchor1 = &AnchoredJointDef::anchor1Pos, anchor2 = &AnchoredJointDef::anchor2Pos;
    addJoints<physics::DistanceJoint>(definition.distanceJoints(), anchor1, anchor2, &DistanceJointDef::jointMin,
                                      &DistanceJointDef::jointMax);
    addJoints<physics::LineJoint>(definition.lineJoints(), anchor1, anchor2, &LineJointDef::direction,
                                  &LineJointDef::jointMin, &LineJointDef::jointMax);
    addJoints<physics::PivotJoint>(definition.pivotJoints(), anchor1, anchor2);
    addJoints<physics::WeldJoint>(definition.weldJoints(), anchor1, anchor2, &WeldJointDef::phase);
    addJoints<physics::AngleJoint>(definition.angleJoints(), &AngleJointDef::jointMin, &AngleJointDef::jointMax,
                                   &AngleJointDef::ratio);
    addMotors(definition);
    // Comes after the motors, so that their joints enter the space together with the others.
    moveJointsTo(&world.space());

    addRotor(definition);
    addExhaust(definition);
    measureBounds();
}

VehicleRig::~VehicleRig() {
    for (SwayObject* sway : _swayObjects) sway->dispose();
    // Joints go before the parts whose bodies they hold. For an immediate removal,
    // removePartsAtOnce has to run before this.
    for (const Joint& each : _joints) each.joint->dispose();
    for (MotorPart* motor : _motorParts) motor->dispose();
    _rotor.disposeAndReset();
    for (VehiclePartWithShapes* part : _parts) part->kill = true;
}

void VehicleRig::addParts(const VehicleDef& definition, Scene& scene, int baseGroup) {
    const auto add = [&]<class Part>(Ref<Part> part, int group) {
        part->setGroup(group);
        scene.add(part);
        const VehiclePartDefinitionWithShapes& record = part->definition();
        if (record.swayActor) _swayObjects.push_back(make<SwayObject>(part->body(), record.swayRadius));
        return part;
    };
    for (const auto& wheel : definition.wheels()) _wheels.push_back(add(make<WheelPart>(wheel), baseGroup));
    for (const auto& body : definition.bodies()) {
        const std::string& group = body->physicsGroup;
        if (group == BodyDef::VEHICLE_PHYSICS_GROUP || group == BodyDef::HEAD_PHYSICS_GROUP) {
            _bodies.push_back(add(make<VehicleBodyPart>(body), baseGroup));
        } else if (group == BodyDef::DRIVER_PHYSICS_GROUP) {
            // The driver's parts get group 0 instead of the base group. A body of any other
            // physics group makes no part, so joints that name it are skipped.
            _driverBodies.push_back(add(make<DriverBodyPart>(body), 0));
        }
    }
    // Lookups search in this order: a name used twice finds a body before a driver's part, and
    // that before a wheel.
    _parts.assign(_bodies.begin(), _bodies.end());
    _parts.insert(_parts.end(), _driverBodies.begin(), _driverBodies.end());
    _parts.insert(_parts.end(), _wheels.begin(), _wheels.end());
}

/// `fields` are the members of a record that the joint's constructor takes after its two bodies.
template <class Kind, class Record, class... Fields>
void VehicleRig::addJoints(const std::vector<std::shared_ptr<Record>>& records, Fields... fields) {
    for (const auto& record : records) {
        physics::Body* first = getVehiclePartBody(record->joinedObject1ID);
        physics::Body* second = getVehiclePartBody(record->joinedObject2ID);
        if (!first || !second) continue;
        // For a distance joint this expands to the record's anchor1Pos, anchor2Pos, jointMin and
        // jointMax, so the caller must list the fields in the order of the joint's own parameters.
        const auto joint = make<Kind>(*first, *second, (*record).*fields...);
        joint->settings = record->settings();
        joint->removeOnBreak = !std::is_same_v<Kind, physics::WeldJoint>;
        _joints.push_back({joint, record});
    }
}

void VehicleRig::addMotors(const VehicleDef& definition) {
    for (const auto& record : definition.motorJoints()) {
        VehiclePartWithShapes* part = getVehiclePart(record->joinedObject2ID);
        // Only the record's second object counts here; if it is not found there is no motor, and
        // gas does not reach that wheel.
        if (!part) continue;
        const auto motor = make<MotorPart>(record);
        motor->setControlledPart(part);
        // Against the world and not the chassis, which a forced rate would otherwise rear up.
        motor->createJoint(&_world->space().world(), part->body())->settings = record->settings();
        _motorParts.push_back(motor);
    }
}

void VehicleRig::addRotor(const VehicleDef& definition) {
    const auto& record = definition.rotor();
    VehiclePartWithShapes* part = record ? getVehiclePart(record->joinedObjectID) : nullptr;
    // The rotor then stays null, and VehicleDrive::rotate does nothing, neither in the air nor on
    // the ground.
    if (!part) return;
    _rotor = make<VehicleRotor>(definition);
    _rotor->joinedObject = part;
    for (const std::string& id : record->joinedWheelsIDs) {
        if (WheelPart* wheel = partNamed(_wheels, id)) _rotor->addControlWheel(*wheel);
    }
}

void VehicleRig::addExhaust(const VehicleDef& definition) {
    const auto& record = definition.exhaust();
    // A disabled record counts as none, and Vehicle then has no exhaust position.
    VehiclePartWithShapes* part = record && record->enabled ? getVehiclePart(record->joinedObjectID) : nullptr;
    if (part) _exhaust = Exhaust{part, record->position, record->emitAngle};
}

void VehicleRig::measureBounds() {
    for (const VehiclePartWithShapes* part : _parts) {
        const Rectangle box = truncated(part->body()->bounds());
        // The first box replaces the empty rectangle instead of being united with it, so the
        // origin is not drawn into the bounds of parts that lie elsewhere.
        _bounds = part == _parts.front() ? box : _bounds.united(box);
    }
}

VehiclePartWithShapes* VehicleRig::getVehiclePart(std::string_view id) const {
    return partNamed(_parts, id);
}

physics::Body* VehicleRig::getVehiclePartBody(std::string_view id) const {
    const VehiclePartWithShapes* part = getVehiclePart(id);
    return part ? part->body() : nullptr;
}

void VehicleRig::removePartsAtOnce() {
    for (VehiclePartWithShapes* part : _parts) {
        if (part->scene() && !part->kill) part->scene()->remove(part);
    }
}

void VehicleRig::place(Point origin) {
    // Parts are moved one at a time, and joints still at work would pull on a rig that is half
    // moved.
    breakUp();
    for (VehiclePartWithShapes* part : _parts) {
        part->setRotation(0);
        // A part defined at (30, -10) and an origin of (100, 50) give (130, 40).
        part->setPosition(origin + part->definition().position);
        part->body()->setVelocity({});
        part->body()->setAngularVelocity(0);
    }
    // Steps the whole world, other bodies included, while the joints are still out; they come back
    // once the parts stand in their places.
    _world->update(placingFrameSeconds);
    moveJointsTo(&_world->space());
}

// The joints are kept, only without a space, so place can put the same rig together again.
void VehicleRig::breakUp() {
    moveJointsTo(nullptr);
}

void VehicleRig::moveJointsTo(physics::Space* space) {
    for (const Joint& each : _joints) {
        each.joint->active = space != nullptr;
        each.joint->setSpace(space);
    }
    for (const MotorPart* motor : _motorParts) {
        // Inactive even on the way back into the space: an active motor joint would hold the wheel
        // to its own rate, against the impulses of the gas. VehicleDrive::forceWheelRate switches
        // it on.
        motor->motorJoint()->active = false;
        motor->motorJoint()->setSpace(space);
    }
}

}  // namespace trx
