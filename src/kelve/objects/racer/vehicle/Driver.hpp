#pragma once

#include "kelve/objects/racer/vehicle/VehicleCollisions.hpp"
#include "platform/scene/PhysicsObject.hpp"

namespace trx::racer {

/// Marks the scene object that is the ground, as opposed to anything else that a driver may bump into.
class IHills {
protected:
    ~IHills() = default;
};

/// The body that rides in the sample car.
class Driver : public PhysicsObject {
public:
    explicit Driver(std::string name = {}, PhysicsObjectParams params = {})
        : PhysicsObject(std::move(name), std::move(params)) {
        beginContactCallEnabled = true;
    }

    physics::Material material{0, 2, 2, 2.2, 0.01};
    Signal<> onGroundTouched;

protected:
    void createMaterial() override { _material = material; }
    void createFilter() override {
        const VehicleCollisions& collisions = VehicleCollisions::getInstance();
        body()->setShapeFilters({collisions.DRIVER_GROUP, collisions.DRIVER_MASK});
    }
    void handleBeginContact(const physics::Contact& contact) override {
        if (dynamic_cast<IHills*>(otherObject(contact))) onGroundTouched.dispatch();
    }
    void onDispose() override {
        onGroundTouched.removeAll();
        PhysicsObject::onDispose();
    }
};

}  // namespace trx::racer
