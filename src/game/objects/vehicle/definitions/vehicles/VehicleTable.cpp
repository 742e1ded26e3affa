/*
 * Turns a VehicleTable into a full VehicleDef. fill() resets the definition, then adds bodies,
 * wheels with their joints, couplings and the driver, and last sets up the rotor and exhaust.
 * Small helpers append one record each and return it, so that the caller can set what is special
 * to it. Records refer to each other by ID string, which makes the names given here and in the
 * tables a contract between them.
 */
#include "game/objects/vehicle/definitions/vehicles/VehicleTable.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

using Table = VehicleTable;

// Has to equal the default ID of Table::Body and the default carrier of Table::Wheel, since the
// motors, driver, rotor and exhaust are tied to it.
constexpr const char* chassis = "chassis";
constexpr const char* trunk = "Max_Body";
constexpr const char* head = "Max_Head";
constexpr const char* arm = "Max_Arm";
constexpr double bodySwayRadius = 70;
constexpr double headTilt = 0.1;  // radians either way

// The record is allocated on its own, so the returned reference stays valid when the list grows.
template <class Record>
Record& append(VehicleDef::List<Record>& list, std::string id) {
    Record& record = *list.emplace_back(std::make_shared<Record>());
    record.objectID = std::move(id);
    return record;
}

template <class Record>
Record& addPart(VehicleDef::List<Record>& list, std::string id, const Table::Look& look, Point position, bool gold) {
    Record& part = append(list, std::move(id));
    // A look without a gold texture falls back to the plain one, even in the gold variant.
    part.textureName = gold && look.goldTexture ? look.goldTexture : look.texture;
    part.graphicLayer = look.layer;
    part.textureOffset = look.offset;
    part.centerTexture = true;
    part.position = position;
    return part;
}

template <class Record>
Record& addJoint(VehicleDef::List<Record>& list, std::string id, Table::Anchor first, Table::Anchor second,
                 const Table::Settings& settings) {
    Record& joint = append(list, std::move(id));
    joint.joinedObject1ID = first.part;
    joint.joinedObject2ID = second.part;
    joint.settings() = settings;
    // Record types without anchors drop the points, which is why callers may give such joints a
    // part alone, as in {chassis}.
    if constexpr (std::is_base_of_v<AnchoredJointDef, Record>) {
        joint.anchor1Pos = first.point;
        joint.anchor2Pos = second.point;
    }
    return joint;
}

// An omitted tuning value is written back as it was, so the definition has to be reset before this
// call or it would keep the numbers of an earlier vehicle.
void setNumbers(VehicleDef& definition, const Table::Fuel& fuel, const Table::Tuning& tuning) {
    definition.setFuelConsumptionPerSimTick(fuel.driving);
    definition.setIdleFuelConsumptionPerSimTick(fuel.idle);
    definition._interpolate = tuning.airRampStep.value_or(definition._interpolate);
    definition._gravityBonusOnGround = tuning.groundPush.value_or(definition._gravityBonusOnGround);
    definition._suspensionPower = tuning.landingPush.value_or(definition._suspensionPower);
    definition._suspensionPowerDown = tuning.landingPushDecay.value_or(definition._suspensionPowerDown);
}

void addBody(VehicleDef& definition, const Table::Body& row, bool gold) {
    BodyDef& body = addPart(definition.bodies(), row.id, row.look, row.position, gold);
    body.material = {row.material};
    body.shapes = row.shapes;
    // Only the table's own bodies sway; the driver's limbs do not pass through here.
    body.swayActor = true;
    body.swayRadius = bodySwayRadius;
}

// The motor is joined to the chassis whatever carries the wheel, so a motor on a trailer's wheel
// would act between that wheel and the chassis.
void addMotor(VehicleDef& definition, const Table::Motor& row, std::string id, const char* wheel) {
    MotorJointDef& motor = addJoint(definition.motorJoints(), std::move(id), {chassis}, {wheel}, row.settings);
    // False for brakeOnly(), whose speeds and impulses are still copied from the defaults.
    motor.motorEnabled = row.drives;
    motor.brakeEnabled = true;
    motor.maxAngularVelocity = row.topSpeed.forward;
    motor.maxReverseAngularVelocity = row.topSpeed.reverse;
    motor.accelerationImpulse = row.impulse.forward;
    motor.reverseAccelerationImpulse = row.impulse.reverse;
    motor.rate = row.rate;
    motor.ratio = row.ratio;
}

void addWheel(VehicleDef& definition, const Table::Wheel& row, bool gold) {
    // Counted before the wheel is added, so numbers start at 1: the first row becomes "wheel1"
    // with joints such as "WHEEL_1_BODY_DJ". The order of rows in a table thus decides the IDs.
    const std::size_t number = definition.wheels().size() + 1;
    const auto jointID = [number](const char* kind) { return fmt::format("WHEEL_{}_{}", number, kind); };

    WheelDef& wheel = addPart(definition.wheels(), fmt::format("wheel{}", number), row.look, row.position, gold);
    wheel.material = {row.material};
    wheel.addShape(Table::circle(row.radius));

    const Table::Anchor hanger{row.carrier, row.hangingPoint};
    // Points into the wheel record's own string, which must not be changed while the joints below
    // are being made.
    const Table::Anchor hub{wheel.objectID.c_str()};
    auto& spring = addJoint(definition.distanceJoints(), jointID("BODY_DJ"), hanger, hub, row.spring.settings);
    spring.jointMin = row.spring.min;
    spring.jointMax = row.spring.max;

    // Spring and guide share both anchors: the spring sets the distance, while the guide holds the
    // wheel to a line and usually allows a wider range, as with the buggy's 5 to 45 around 20 to
    // 30.
    auto& guide = addJoint(definition.lineJoints(), jointID("BODY_LJ"), hanger, hub, Table::rigid(row.guide.frequency));
    // As y points down, a lean of 0.4 means 0.4 forwards for each 1 down; a negative lean slopes
    // backwards.
    guide.direction = {row.guide.lean, 1};
    guide.jointMin = row.guide.min;
    guide.jointMax = row.guide.max;

    if (row.motor) addMotor(definition, *row.motor, jointID("MJ"), hub.part);
}

void addDriver(VehicleDef& definition, const Table::Driver& row) {
    const auto addLimb = [&](const char* id, const Table::Look& look, double above, Table::Shape shape) -> BodyDef& {
        // Subtracting raises the limb, because y grows downwards. The driver has no gold look,
        // hence the false.
        BodyDef& limb = addPart(definition.bodies(), id, look, row.position - Point{0, above}, false);
        limb.addShape(std::move(shape));
        return limb;
    };
    addLimb(trunk, {"body_max"}, 0, Table::rectangle({-13, -14}, {13, 14}));
    addLimb(head, {.texture = "head_max", .layer = row.headLayer, .offset = row.headTextureOffset}, row.headAbove,
            Table::circle(35))
        .physicsGroup = BodyDef::HEAD_PHYSICS_GROUP;
    addLimb(arm, {.texture = "hand_max", .layer = row.armLayer}, row.armAbove, Table::rectangle({-22, -4}, {4, 7}));

    // The neck's frequency serves twice, for the pivot that holds the head on and for the angle
    // joint that limits its tilt.
    const Table::Settings neck = Table::rigid(row.neckFrequency);
    const Table::Settings shoulder = Table::rigid(row.shoulderFrequency);
    addJoint(definition.pivotJoints(), "HEAD_2_BODY_PJ", {head, {0, 30}}, {trunk, {0, -14}}, neck);
    addJoint(definition.pivotJoints(), "ARM_2_S_WHEEL_PJ", {chassis, row.hand}, {arm, row.handOnArm}, row.grip);
    addJoint(definition.pivotJoints(), "ARM_2_BODY_PJ", {trunk, {0, -8}}, {arm, {0, 2}}, shoulder);
    // The anchor is the bottom edge of the trunk's rectangle. The buggy's trunk at y = -36 puts it
    // at -36 + 14 = -22, which is that table's seat.
    addJoint(definition.weldJoints(), "BODY_2_VEHICLE_WJ", {trunk, {0, 14}}, {chassis, row.seat}, row.seatWeld);
    AngleJointDef& tilt = addJoint(definition.angleJoints(), "HEAD_2_BODY_AJ", {head}, {trunk}, neck);
    tilt.jointMin = -headTilt;
    tilt.jointMax = headTilt;
}

/// The premade vehicles are turned only in the air, and not at all while they stand on their wheels.
void setUpRotor(RotorDefinition& rotor, double airRotation) {
    rotor.joinedObjectID = chassis;
    // These are the first two rows of the table, so a vehicle needs at least two wheels. On the
    // train they are the small front wheel and the first driving wheel.
    rotor.joinedWheelsIDs = {"wheel1", "wheel2"};
    rotor.maxLowAngularVelocity = rotor.maxLowReverseAngularVelocity = 0;
    rotor.maxHighAngularVelocity = rotor.maxHighReverseAngularVelocity = 0;
    // The low values are zero in both directions, and airRotation goes to the high ones alone.
    rotor.lowAccelerationImpulse = rotor.lowReverseAccelerationImpulse = 0;
    rotor.highAccelerationImpulse = rotor.highReverseAccelerationImpulse = airRotation;
}

void setUpExhaust(ExhaustDefinition& exhaust, const Table::Exhaust& row) {
    exhaust.enabled = true;
    exhaust.joinedObjectID = chassis;
    exhaust.position = row.position;
    exhaust.emitAngle = row.degrees;
}

}  // namespace

Table::Shape VehicleTable::circle(double radius) {
    auto shape = std::make_shared<CircleDef>();
    shape->radius = radius;
    return shape;
}

Table::Shape VehicleTable::rectangle(Point topLeft, Point botRight) {
    auto shape = std::make_shared<RectangleDef>();
    shape->topLeft = topLeft;
    shape->botRight = botRight;
    return shape;
}

Table::Shape VehicleTable::polygon(std::vector<PointDef> points) {
    auto shape = std::make_shared<PolygonDef>();
    shape->points = std::move(points);
    return shape;
}

// Callable only on a temporary or moved table, because the body shapes are shared with the
// definition by pointer and a second fill would make two definitions share them.
VehicleDef& VehicleTable::fill(VehicleDef& definition, bool gold) && {
    // Has to come first: the tuning fallbacks and the wheel numbers both build on a fresh
    // definition.
    definition.reset();
    setNumbers(definition, fuel, tuning);
    for (const Body& body : bodies) addBody(definition, body, gold);
    for (const Wheel& wheel : wheels) addWheel(definition, wheel, gold);
    for (const Coupling& coupling : couplings) {
        addJoint(definition.pivotJoints(), coupling.id, coupling.first, coupling.second, coupling.settings);
    }
    addDriver(definition, driver);
    // The rotor and exhaust are dereferenced unchecked, so they have to exist after reset().
    setUpRotor(*definition.rotor(), airRotation);
    setUpExhaust(*definition.exhaust(), exhaust);
    return definition;
}

}  // namespace trx
