#pragma once

#include "platform/physics/Body.hpp"

#include <optional>

namespace trx {

/// The handle by which a body bends the grass. The vehicle and the grass may both dispose it.
class SwayObject : public Object {
public:
    explicit SwayObject(Ref<physics::Body> targetBody, double radius = 0)
        : radius(radius), _targetBody(std::move(targetBody)) {}

    /// Null once disposed.
    physics::Body* targetBody() const { return _targetBody; }
    std::optional<Point> position() const {
        return _targetBody ? std::optional(_targetBody->position()) : std::nullopt;
    }
    double xVelocity() const { return _targetBody ? _targetBody->velocity().x : 0; }

    double radius;           ///< half the width of the stretch of grass that it pushes
    double force = 0.00006;  ///< sway added per unit of xVelocity()

protected:
    void onDispose() override {
        _targetBody = nullptr;
        Object::onDispose();
    }

private:
    Ref<physics::Body> _targetBody;
};

}  // namespace trx
