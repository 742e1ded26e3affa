/*
 * Gives a wheel's body its material and its collision filter, both read while the body is built.
 */
#pragma once

#include "kelve/objects/racer/vehicle/VehicleCollisions.hpp"
#include "platform/scene/PhysicsObject.hpp"

namespace trx::racer {

/// A wheel of the sample car.
class Wheel : public PhysicsObject {
public:
    using PhysicsObject::PhysicsObject;

    physics::Material material{0.15, 1, 2, 3, 2};

protected:
    // Car::makeAxle() replaces the default before the wheel enters the scene, so `wheelsMaterial`
    // counts there.
    void createMaterial() override { _material = material; }
    void createFilter() override {
        const VehicleCollisions& collisions = VehicleCollisions::getInstance();
        body()->setShapeFilters({collisions.WHEELS_GROUP, collisions.WHEELS_MASK});
    }
};

}  // namespace trx::racer
