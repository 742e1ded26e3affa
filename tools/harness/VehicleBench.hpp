#pragma once

#include "game/objects/vehicle/Vehicle.hpp"
#include "harness/GroundLine.hpp"
#include "platform/physics/Shape.hpp"

#include <vector>

namespace trx {

class QuarterCosineTerrainSettings;

/// A scene that holds nothing but the game's Vehicle and bare ground, stepped by hand. It needs no window.
class VehicleBench : public Owner {
public:
    static constexpr Point spawn{550, -600};
    static constexpr double flatGroundY = -500;

    /// Stats with every level of every kind bought, following no record.
    static std::unique_ptr<VehicleStats> everyUpgrade(std::string_view vehicleID);

    /// On the hills of a track; on flat ground for null.
    explicit VehicleBench(std::shared_ptr<const QuarterCosineTerrainSettings> track = nullptr, int fps = 60);
    ~VehicleBench();

    /// Builds the vehicle anew as a run does, and places it at the spawn point with a full tank.
    void build(std::shared_ptr<const VehicleDef> definition, const VehicleStats* upgrades = nullptr);
    /// Holds the gas for 1, the brake for -1, and neither for 0.
    void hold(int drivingState);
    /// Runs frames. No fuel is burnt.
    void step(int frames = 1);

    Scene& scene() const { return *_scene; }
    PhysicsWorld& world() const { return *_world; }
    Vehicle& vehicle() const { return *_vehicle; }
    /// Of the part with that id, which must exist.
    physics::Body& body(std::string_view partID) const;

    const GroundLine& ground() const { return _ground; }

private:
    void layGroundTo(double x);

    std::shared_ptr<const QuarterCosineTerrainSettings> _track;
    double _frameSeconds;
    Ref<Scene> _scene;
    Ref<PhysicsWorld> _world;
    Ref<Vehicle> _vehicle;
    physics::Material _groundMaterial{
        .elasticity = 0.65, .dynamicFriction = 0.7, .staticFriction = 1.45, .rollingFriction = 0};
    GroundLine _ground;
};

}  // namespace trx
