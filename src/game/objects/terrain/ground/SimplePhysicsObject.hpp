#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Object.hpp"
#include "platform/physics/Body.hpp"

namespace trx {

class TerrainTileImage;
class Texture;

/// One segment of ground: a static body and its picture, without the weight of a scene object. It is the body's user
/// data, and ignores its contacts.
class SimplePhysicsObject : public Object {
public:
    static constexpr physics::BodyType defaultBodyType = physics::BodyType::Static;

    /// The collision filter of the segments built from now on; both are 0 until a scene sets them.
    static std::uint32_t& body_GROUP();
    static std::uint32_t& body_MASK();

    explicit SimplePhysicsObject(Texture& texture);

    physics::Body& body() const { return *_body; }
    TerrainTileImage& image() const { return *_image; }

    /// The body's place, set in whole units, and its turn in degrees.
    double x() const { return _body->position().x; }
    double y() const { return _body->position().y; }
    void setX(double x) { _body->setPosition({std::trunc(x), y()}); }
    void setY(double y) { _body->setPosition({x(), std::trunc(y)}); }
    double rotation() const { return _body->rotation() * (180 / pi); }
    void setRotation(double degrees) { _body->setRotation(degrees * (pi / 180)); }
    Point velocity() const { return _body->velocity(); }
    void setVelocity(Point velocity) { _body->setVelocity(velocity); }

    /// Makes the body the ground from the line between two points down to `bottom`.
    void shapeBody(Point left, Point right, double bottom, const physics::Material& material);
    /// Takes the body out of its space and the picture off the display, ready for another use.
    void withdraw();

protected:
    void construct() override;
    void onDispose() override;

private:
    Ref<physics::Body> _body;
    Ref<TerrainTileImage> _image;
};

}  // namespace trx
