/*
 * Gives tests a bench with a vehicle to build, settle and drive by frames. The bench exists from
 * construction, but a vehicle has to be built on it before a test uses or drives one.
 */
#pragma once

#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "game/objects/vehicle/parts/WheelPart.hpp"
#include "harness/VehicleBench.hpp"
#include "platform/physics/Space.hpp"
#include "platform/scene/PhysicsWorld.hpp"
#include "platform/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace trx {

/// A vehicle on flat ground.
class VehicleFixture : public testing::Test, public Owner {
protected:
    static constexpr int gas = 1, brake = -1;

    static std::shared_ptr<VehicleDef> definition(std::string_view id = "MUSTANG") {
        return VehicleDefinitionBank::getInstance().getExistingVehicleDef(id);
    }
    void buildAndSettle(std::string_view id = "MUSTANG") {
        bench->build(definition(id));
        bench->step(120);
    }
    void drive(int pedal, int frames) {
        bench->hold(pedal);
        bench->step(frames);
    }
    Vehicle& vehicle() { return bench->vehicle(); }
    physics::Space& space() { return bench->world().space(); }
    // Destroys the bench, and the world it owns, while the rest of the fixture is still whole. The
    // accessors dereference the optional, so they must not be used after this.
    void TearDown() override { bench.reset(); }

    std::optional<VehicleBench> bench{std::in_place};
};

}  // namespace trx
