#pragma once

#include "platform/core/Singleton.hpp"

#include <cstdint>

namespace trx::racer {

/// The collision groups and masks that the sample racer's objects read when they are built.
struct VehicleCollisions {
    static constexpr std::uint32_t NO_COLLISION = 0;

    static VehicleCollisions& getInstance() { return singleton<VehicleCollisions>(); }

    /// The masks stay as they are.
    void setup(std::uint32_t terrainGroups, std::uint32_t wheelsGroup, std::uint32_t chassisGroup,
               std::uint32_t driverGroup) {
        TERRAIN_GROUPS = terrainGroups;
        WHEELS_GROUP = wheelsGroup;
        CHASSIS_GROUP = chassisGroup;
        DRIVER_GROUP = driverGroup;
    }

    std::uint32_t TERRAIN_GROUPS = 1;
    std::uint32_t WHEELS_GROUP = 2;
    std::uint32_t CHASSIS_GROUP = 4;
    std::uint32_t DRIVER_GROUP = 8;

    std::uint32_t TERRAIN_MASK = WHEELS_GROUP | CHASSIS_GROUP | DRIVER_GROUP;
    std::uint32_t WHEELS_MASK = TERRAIN_GROUPS;
    std::uint32_t CHASSIS_MASK = TERRAIN_GROUPS;
    std::uint32_t DRIVER_MASK = TERRAIN_GROUPS;
};

}  // namespace trx::racer
