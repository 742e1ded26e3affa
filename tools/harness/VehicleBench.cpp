/*
 * Sets up a scene with a physics world, a wall on the left and one vehicle, then runs it frame by
 * frame. The constructor lays the first ground, build() gives the vehicle its parts, hold() sets
 * the pedal through the shared InputActions, and step() lengthens the ground before it updates the
 * scene. The ground's outline is kept between calls, so only segments that are new become bodies.
 */
#include "harness/VehicleBench.hpp"

#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/terrain/generation/SectionChain.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/parts/VehiclePartWithShapes.hpp"
#include "game/physx/CollisionConstants.hpp"
#include "kelve/objects/Boundary.hpp"
#include "kelve/physics/FRIMPhysics.hpp"
#include "platform/physics/Space.hpp"
#include "platform/scene/InputActions.hpp"
#include "platform/scene/Scene.hpp"

namespace trx {

namespace {

constexpr int controlsChannel = 1;
// Y grows downwards: a positive gravity pulls towards larger y, and the spawn point at -600 lies
// above the flat ground at -500.
constexpr double flatGravity = 300;
constexpr double flatLength = 1e7;
constexpr double groundBottom = 1000;
constexpr double groundAhead = 5000;

}  // namespace

std::unique_ptr<VehicleStats> VehicleBench::everyUpgrade(std::string_view vehicleID) {
    auto stats = VehicleStats::getNewVehicleStats(vehicleID);
    stats->setEngineUpgrades(stats->maxEngineUpgrades());
    stats->setTireFrictionUpgrades(stats->maxTireFrictionUpgrades());
    stats->setTankVolumeUpgrades(stats->maxTankVolumeUpgrades());
    stats->setAirRotationUpgrades(stats->maxAirRotationUpgrades());
    stats->setSuspenstionUpgrades(stats->maxSuspensionUpgrades());
    return stats;
}

VehicleBench::VehicleBench(std::shared_ptr<const QuarterCosineTerrainSettings> track, int fps)
    : _track(std::move(track)), _frameSeconds(1.0 / fps), _scene(make<Scene>()) {
    _scene->initialize();
    _world = _scene->add(make<FRIMPhysics>("physics", fps));
    // A track brings its own gravity and friction; without one, flatGravity and the material's
    // defaults hold.
    _world->setGravity({0, _track ? _track->woldGravityY : flatGravity});
    if (_track) {
        _groundMaterial.staticFriction = _track->terrainStaticFriction;
        _groundMaterial.dynamicFriction = _track->terrainDynamicFriction;
        _groundMaterial.rollingFriction = _track->terrainRollingFriction;
    }
    // Must follow the choice of friction, as each quad is given the material when it is laid.
    layGroundTo(groundAhead);
    _scene->add(make<Boundary>("leftWall", PhysicsObjectParams{.x = -10, .y = -500, .width = 20, .height = 1600}));
    _vehicle = _scene->add(make<Vehicle>("_vehicle"));
    _vehicle->controlsChannel = controlsChannel;
}

VehicleBench::~VehicleBench() {
    _scene->dispose();
}

void VehicleBench::build(std::shared_ptr<const VehicleDef> definition, const VehicleStats* upgrades) {
    _vehicle->createAndAddVehicleFromDefinition(std::move(definition));
    if (upgrades) _vehicle->applyUpgrades(*upgrades, "", 0);  // no driver, so no bonuses
    // Filled after the upgrades, as these include the tank's volume.
    _vehicle->fuelTank().fillUp();
    _vehicle->moveToPosition(spawn.x, spawn.y);
}

void VehicleBench::hold(int drivingState) {
    InputActions& input = InputActions::getInstance();
    // Letting go first means that a change from gas to brake never leaves both held; 0 stops here.
    input.release(*this);
    if (drivingState != 0) input.hold(*this, drivingState > 0 ? "right" : "left", controlsChannel);
}

void VehicleBench::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        layGroundTo(_vehicle->objectPosition().x + groundAhead);
        _scene->update(_frameSeconds);
    }
}

physics::Body& VehicleBench::body(std::string_view partID) const {
    return *_vehicle->rig()->getVehiclePart(partID)->body();
}

void VehicleBench::layGroundTo(double x) {
    std::vector<Point>& outline = _ground.points;
    // Flat ground is one segment, laid once. On a track, twice the distance is asked for, so that
    // outlining grows rarer: the first call, for 5000, asks for 10000.
    if (!outline.empty() && (!_track || x <= outline.back().x)) return;
    // Segment i joins points i - 1 and i. With 40 points there already, segments 1 to 39 exist and
    // the loop starts at 40; with none, it starts at 1.
    const std::size_t laid = std::max<std::size_t>(outline.size(), 1);
    // A chain always gives the same hills, so the longer outline begins with the shorter one.
    outline = _track ? SectionChain(_track).outlineTo(2 * x)
                     : std::vector<Point>{{0, flatGroundY}, {flatLength, flatGroundY}};

    for (std::size_t i = laid; i < outline.size(); ++i) {
        const Point from = outline[i - 1], to = outline[i];
        const double width = to.x - from.x;
        // Corners are relative to the body, which stands at from.x and y 0. Points (200, -450) and
        // (260, -430) give a body at x 200 whose top edge runs from (0, -450) to (60, -430).
        auto quad = physics::Shape::polygon({{0, from.y}, {width, to.y}, {width, groundBottom}, {0, groundBottom}},
                                            _groundMaterial);
        quad.filter = {CollisionConstants::TERRAIN_GROUP, CollisionConstants::TERRAIN_MASK};
        const auto segment = make<physics::Body>(physics::BodyType::Static, Point{from.x, 0});
        segment->addShape(std::move(quad));
        segment->addTag(CollisionConstants::TERRAIN_CB_TYPE);
        segment->setSpace(&_world->space());
    }
}

}  // namespace trx
