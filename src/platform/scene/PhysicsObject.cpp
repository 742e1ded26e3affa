/*
 * Ties a sprite object to a physics body. Until addPhysics() has made the body, position and
 * rotation live in the sprite; from then on they are read from the body, and the setters write to
 * both. The object keeps its body when it leaves the scene, but takes it out of the world's space
 * until it enters again.
 */
#include "platform/scene/PhysicsObject.hpp"

#include "platform/core/Errors.hpp"
#include "platform/scene/PhysicsWorld.hpp"
#include "platform/scene/Scene.hpp"

namespace trx {

PhysicsObject::PhysicsObject(std::string name, PhysicsObjectParams params)
    : SceneSprite(std::move(name), {.view = params.view, .x = params.x, .y = params.y, .group = params.group}),
      _width(params.width),
      _height(params.height),
      _radius(params.radius) {}

Point PhysicsObject::position() const {
    return _body ? _body->position() : SceneSprite::position();
}

void PhysicsObject::setPosition(Point position) {
    if (_body) _body->setPosition(position);
    SceneSprite::setPosition(position);
}

double PhysicsObject::rotation() const {
    return _body ? _body->rotation() : SceneSprite::rotation();
}

void PhysicsObject::setRotation(double radians) {
    if (_body) _body->setRotation(radians);
    SceneSprite::setRotation(radians);
}

void PhysicsObject::initialize() {
    SceneSprite::initialize();
    // The search passes over objects that have not yet entered the scene, so the world must have
    // been added earlier.
    _world = scene()->getFirstObjectByType<PhysicsWorld>();
    if (!_world) throw StateError("[PhysicsObject] \"" + name() + "\" needs a PhysicsWorld in its scene");
    addPhysics();
}

void PhysicsObject::onEnterScene() {
    // A pooled object comes through here on each reuse, with the body it already has.
    if (_body && _world) _body->setSpace(&_world->space());
    SceneSprite::onEnterScene();
}

void PhysicsObject::onLeaveScene() {
    if (_body) _body->setSpace(nullptr);
    SceneSprite::onLeaveScene();
}

void PhysicsObject::onDispose() {
    if (_body) _body->dispose();
    SceneSprite::onDispose();
}

void PhysicsObject::addPhysics() {
    defineBody();
    createBody();
    createMaterial();
    createShape();
    createFilter();
    createConstraint();
}

void PhysicsObject::defineBody() {
    _bodyType = physics::BodyType::Dynamic;
}

void PhysicsObject::createBody() {
    // Read before the body exists, because rotation() turns to the body once there is one.
    const double startRotation = rotation();
    _body = make<physics::Body>(_bodyType, position());
    _body->setRotation(startRotation);
    _body->userData = this;
    _body->contactBegan.add(this, [this](const physics::Contact& contact) {
        if (beginContactCallEnabled) handleBeginContact(contact);
    });
    _body->contactEnded.add(this, [this](const physics::Contact& contact) {
        if (endContactCallEnabled) handleEndContact(contact);
    });
}

void PhysicsObject::createShape() {
    using physics::Shape;
    // The material is handed over here, so createMaterial() has to run first.
    _body->addShape(_radius > 0 ? Shape::circle(_radius, {}, _material) : Shape::box(_width, _height, _material));
}

}  // namespace trx
