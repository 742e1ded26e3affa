#pragma once

#include "platform/core/Object.hpp"

#include <limits>
#include <memory>

namespace trx::physics {

class Body;
class JointRows;
class Space;

/// How firmly a joint holds.
struct JointSettings {
    bool stiff = true;      ///< false makes it a spring
    double frequency = 10;  ///< of the spring, in hertz
    double damping = 1;     ///< of the spring; 1 is critical
    double maxForce = std::numeric_limits<double>::infinity();
    double maxError = std::numeric_limits<double>::infinity();  ///< no more error than this is worked off at a time
    bool breakUnderForce = false;                               ///< break where `maxForce` is not enough
};

/// Base of the six joints of Joints.hpp. Public fields may be changed at any time and count from the next step.
///
/// A joint acts while it is active and in the same space as both of its bodies. One that cannot be solved (from a body
/// to itself, between two bodies that nothing moves, along no direction) does nothing. Disposing it takes it out of
/// its space.
class Joint : public Object {
public:
    ~Joint() override;

    Body& body1() const { return *_body1; }
    Body& body2() const { return *_body2; }

    /// The space that solves the joint and holds a reference to it; null takes it out.
    Space* space() const { return _space; }
    void setSpace(Space* space);

    /// How far the joint is from holding: in units where it ties points, in radians where it only ties angles.
    double error() const;

    JointSettings settings;
    bool active = true;         ///< cleared by breaking
    bool removeOnBreak = true;  ///< whether breaking also takes it out of its space
    bool collideBodies = true;  ///< whether its two bodies still collide with each other

    /// The simulation's side of the joint; only this module knows the type.
    struct Native;
    Native& native() const { return *_native; }

protected:
    Joint(Body& body1, Body& body2);

    /// States what the joint demands of its bodies as they stand now.
    virtual void describe(JointRows& rows) const = 0;
    void onDispose() override;

private:
    Ref<Body> _body1;
    Ref<Body> _body2;
    Space* _space = nullptr;  // cleared by the space when it ends
    std::unique_ptr<Native> _native;
};

}  // namespace trx::physics
