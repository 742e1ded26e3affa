#pragma once

#include "platform/core/Geometry.hpp"

namespace trx {

/// Something that a CameraAnimator can follow. It keeps both vectors at their addresses and overwrites them in place.
class ICameraFollowObject {
public:
    virtual const Point& objectPosition() const = 0;
    /// In world units a second.
    virtual const Point& objectVelocity() const = 0;

protected:
    ~ICameraFollowObject() = default;
};

}  // namespace trx
