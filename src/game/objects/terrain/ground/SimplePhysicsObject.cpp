/*
 * Keeps a static body and its picture together as one reusable piece of ground. shapeBody() gives
 * the body a new outline and leaves it outside any space, and withdraw() detaches both parts
 * between uses.
 */
#include "game/objects/terrain/ground/SimplePhysicsObject.hpp"

#include "game/objects/terrain/ground/TileImages.hpp"
#include "game/physx/CollisionConstants.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {

struct GroundFilter {
    std::uint32_t group = 0;
    std::uint32_t mask = 0;
};

}  // namespace

std::uint32_t& SimplePhysicsObject::body_GROUP() {
    return singleton<GroundFilter>().group;
}

std::uint32_t& SimplePhysicsObject::body_MASK() {
    return singleton<GroundFilter>().mask;
}

SimplePhysicsObject::SimplePhysicsObject(Texture& texture)
    : _body(make<physics::Body>(defaultBodyType)), _image(make<TerrainTileImage>(&texture)) {}

void SimplePhysicsObject::construct() {
    Object::construct();
    _body->userData = this;
    _body->addTag(CollisionConstants::TERRAIN_CB_TYPE);
}

void SimplePhysicsObject::shapeBody(Point left, Point right, double bottom, const physics::Material& material) {
    const double width = right.x - left.x;
    // The corners are relative to the body in x but absolute in y, as the body is placed at y 0.
    // From (100, 50) to (140, 70) with bottom 500 they are (0, 50), (40, 70), (40, 500) and (0,
    // 500), at position (100, 0).
    auto shape = physics::Shape::polygon({{0, left.y}, {width, right.y}, {width, bottom}, {0, bottom}}, material);
    shape.filter = {.collisionGroup = body_GROUP(), .collisionMask = body_MASK()};

    _body->setSpace(nullptr);
    _body->clearShapes();
    _body->setPosition({left.x, 0});
    _body->addShape(std::move(shape));
}

void SimplePhysicsObject::withdraw() {
    // After disposal onDispose() has already dealt with the body and the image, so there is
    // nothing left to detach.
    if (disposed()) return;
    _body->setSpace(nullptr);
    _image->removeFromParent();
}

void SimplePhysicsObject::onDispose() {
    _body->dispose();
    _image->dispose();
    Object::onDispose();
}

}  // namespace trx
