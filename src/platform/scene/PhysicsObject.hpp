#pragma once

#include "platform/physics/Body.hpp"
#include "platform/scene/SceneSprite.hpp"

namespace trx {

class PhysicsWorld;

struct PhysicsObjectParams {
    Ref<DisplayObject> view;
    double x = 0;
    double y = 0;
    double width = 30;
    double height = 30;
    double radius = 0;  ///< above 0, the default shape is a circle instead of a box
    int group = 0;
};

/// A sprite object that owns one body, and whose view follows it. The body's user data is the object.
class PhysicsObject : public SceneSprite {
public:
    explicit PhysicsObject(std::string name = {}, PhysicsObjectParams params = {});

    /// Null until the object is added to a scene, or made by a pool.
    physics::Body* body() const { return _body; }
    PhysicsWorld* world() const { return _world; }

    Point position() const override;
    void setPosition(Point position) override;
    double rotation() const override;
    void setRotation(double radians) override;

    /// The object behind the other body of a contact that was reported to this one, or null.
    static Object* otherObject(const physics::Contact& contact) { return contact.body2->userData; }

    /// Switch the two contact handlers on; at any time.
    bool beginContactCallEnabled = false;
    bool endContactCallEnabled = false;

protected:
    void initialize() override;
    void onEnterScene() override;
    void onLeaveScene() override;
    void onDispose() override;

    /// Builds the body by the steps below, in their order.
    virtual void addPhysics();
    /// Chooses `_bodyType`: dynamic. The body is made right after this step.
    virtual void defineBody();
    /// Chooses `_material`; by default it stays as it is.
    virtual void createMaterial() {}
    /// Adds one circle or box of `_material`, centred on the position.
    virtual void createShape();
    /// By default the shapes meet everything.
    virtual void createFilter() {}
    /// The last step: tags and joints.
    virtual void createConstraint() {}

    /// Called inside the physics step. `contact.body1` is this object's body.
    virtual void handleBeginContact(const physics::Contact&) {}
    virtual void handleEndContact(const physics::Contact&) {}

    physics::BodyType _bodyType = physics::BodyType::Dynamic;
    physics::Material _material{.elasticity = 0.2, .dynamicFriction = 1, .staticFriction = 1, .rollingFriction = 0};
    double _width;
    double _height;
    double _radius;

private:
    void createBody();

    Weak<PhysicsWorld> _world;
    Ref<physics::Body> _body;
};

}  // namespace trx
