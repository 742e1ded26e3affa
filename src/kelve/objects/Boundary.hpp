#pragma once

#include "kelve/objects/GamePhysicsObject.hpp"

namespace trx {

/// A wall or a floor: a static box, centred on its position, that stops whatever the ground stops and that no sensor
/// notices.
class Boundary : public GamePhysicsObject {
public:
    static constexpr std::uint32_t COLLISION_GROUP = 1;
    static constexpr std::uint32_t COLLISION_MASK = physics::Filter::everything;
    static constexpr std::uint32_t SENSOR_GROUP = 0;
    static constexpr std::uint32_t SENSOR_MASK = 0;

    using GamePhysicsObject::GamePhysicsObject;

protected:
    void defineBody() override { _bodyType = physics::BodyType::Static; }
    void createFilter() override {
        body()->setShapeFilters({COLLISION_GROUP, COLLISION_MASK, SENSOR_GROUP, SENSOR_MASK});
    }
};

}  // namespace trx
