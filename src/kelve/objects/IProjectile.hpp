#pragma once

#include "platform/core/Geometry.hpp"

namespace trx {

class DisplayObject;

/// A projectile that can stick in what it hits. See GamePhysicsObject::weldInProjectile().
class IProjectile {
public:
    /// What is left to see of it once it sticks.
    virtual DisplayObject& getStickyGraphic() = 0;
    /// In degrees.
    virtual double getRotation() const = 0;
    virtual Point getPosition() const = 0;
    virtual Point getVelocity() const = 0;

    virtual bool isStuckToBody() const = 0;
    virtual void setIsStuckToBody(bool stuck) = 0;
    virtual bool isSticky() const = 0;
    virtual void setIsSticky(bool sticky) = 0;
    /// The least speed at which it sticks.
    virtual double stickyTreshold() const = 0;
    virtual void remove() = 0;

protected:
    ~IProjectile() = default;
};

}  // namespace trx
