/*
 * Runs the physics space at a fixed step per update: at the default 0.05, twenty updates simulate
 * one second, whatever time they really take.
 */
#include "platform/scene/PhysicsWorld.hpp"

#include "platform/physics/Space.hpp"

namespace trx {

PhysicsWorld::PhysicsWorld(std::string name) : SceneObject(std::move(name)), _space(make<physics::Space>()) {}

Point PhysicsWorld::gravity() const {
    return _space->gravity();
}

void PhysicsWorld::setGravity(Point gravity) {
    _space->setGravity(gravity);
}

void PhysicsWorld::update(double timeDelta) {
    _timeDelta = timeDelta;
    _space->step(timeStep);
}

void PhysicsWorld::onDispose() {
    _space->dispose();
    SceneObject::onDispose();
}

}  // namespace trx
