#pragma once

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"
#include "platform/physics/Contact.hpp"
#include "platform/physics/Shape.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace trx::physics {

class Space;

enum class BodyType {
    Static,
    Kinematic,  ///< moves at its velocity, and nothing pushes it
    Dynamic,
};

/// A rigid body, made by make<Body>(type). Units are world units, seconds and radians; y grows downwards and angles
/// grow clockwise without wrapping. Numbers that are not finite are ignored. Anything may be changed at any time, also
/// from a contact report. Disposing a body takes it out of its space.
class Body final : public Object {
public:
    explicit Body(BodyType type = BodyType::Dynamic, Point position = {});
    ~Body() override;

    BodyType type() const { return _type; }
    void setType(BodyType type);

    /// The space that simulates the body and holds a reference to it; null takes it out.
    Space* space() const { return _space; }
    void setSpace(Space* space);

    /// Of the body's origin, which need not be its centre of mass. Turning keeps the origin in place.
    Point position() const;
    void setPosition(Point position);
    double rotation() const;
    void setRotation(double radians);
    Point localToWorld(Point local) const;
    Point worldToLocal(Point world) const;

    /// Of the centre of mass.
    Point velocity() const;
    void setVelocity(Point velocity);
    double angularVelocity() const;
    void setAngularVelocity(double radiansPerSecond);

    /// While false, nothing but setAngularVelocity() changes the spin.
    bool allowRotation() const { return _allowRotation; }
    void setAllowRotation(bool allow);

    /// Through the centre of mass.
    void applyImpulse(Point impulse);
    void applyImpulse(Point impulse, Point worldPoint);
    void applyAngularImpulse(double impulse);

    /// From the shapes' areas and densities. A body whose shapes weigh nothing counts as a small one of mass 1.
    double mass() const { return _mass; }
    double inertia() const { return _inertia; }
    Point localCenterOfMass() const { return _centerOfMass; }

    const std::vector<Shape>& shapes() const { return _shapes; }
    void addShape(Shape shape);
    void clearShapes();
    /// Runs `edit` on every shape. Contacts last through a change of material or filter, and feel it at once.
    void editShapes(const std::function<void(Shape&)>& edit);
    void setShapeFilters(const Filter& filter);
    void setShapeMaterials(const Material& material);
    void translateShapes(Point offset);
    /// The upright rectangle around the shapes in the world; just the position for a body without any.
    Rectangle bounds() const;

    void addTag(ContactTag tag) { _tags |= tag.bit(); }
    void removeTag(ContactTag tag) { _tags &= ~tag.bit(); }
    bool hasTag(ContactTag tag) const { return _tags & tag.bit(); }

    /// The object that the body stands for.
    Weak<Object> userData;

    /// Every collision and sensor overlap of this body, which is the contact's `body1`. Sent inside Space::step().
    Signal<const Contact&> contactBegan;
    Signal<const Contact&> contactEnded;

    /// The simulation's side of the body; only this module knows the type.
    struct Native;
    Native& native() const { return *_native; }

protected:
    void onDispose() override;

private:
    void enterSpace();
    void leaveSpace();
    void updateMass();
    void applyMass();
    void place(Point position, double rotation);

    std::unique_ptr<Native> _native;
    BodyType _type;
    Space* _space = nullptr;  // cleared by the space when it ends
    std::vector<Shape> _shapes;
    std::uint32_t _tags = 0;
    bool _allowRotation = true;
    double _mass = 0;
    double _inertia = 0;
    Point _centerOfMass;
};

}  // namespace trx::physics
