/*
 * Gives each collision group a bit of its own and a mask of the groups it may meet. The masks
 * agree in both directions: where one group lists another, that one lists it back, and a change to
 * one mask needs the same change in its partner.
 */
#pragma once

#include "platform/physics/Contact.hpp"

#include <cstdint>

namespace trx {

/// Who meets whom: the filter bits and contact tags that vehicles, ground and pick-ups share.
struct CollisionConstants {
    static constexpr std::uint32_t NO_COLLISION = 0;
    // Powers of two, so that a mask can join groups with |. The next free bit is 64.
    static constexpr std::uint32_t TERRAIN_GROUP = 1;
    static constexpr std::uint32_t WHEELS_GROUP = 2;
    static constexpr std::uint32_t CHASSIS_GROUP = 4;
    static constexpr std::uint32_t DRIVER_GROUP = 8;
    static constexpr std::uint32_t COLLECTIBLE_GROUP = 16;
    static constexpr std::uint32_t HEAD_GROUP = 32;

    static constexpr std::uint32_t TERRAIN_MASK = WHEELS_GROUP | CHASSIS_GROUP | DRIVER_GROUP | HEAD_GROUP;
    // 1 | 8 | 16 = 25: wheels pass through the chassis and each other.
    static constexpr std::uint32_t WHEELS_MASK = TERRAIN_GROUP | DRIVER_GROUP | COLLECTIBLE_GROUP;
    static constexpr std::uint32_t CHASSIS_MASK = TERRAIN_GROUP | DRIVER_GROUP | COLLECTIBLE_GROUP;
    static constexpr std::uint32_t DRIVER_MASK = TERRAIN_GROUP | WHEELS_GROUP | CHASSIS_GROUP | COLLECTIBLE_GROUP;
    static constexpr std::uint32_t COLLECTIBLE_MASK = WHEELS_GROUP | CHASSIS_GROUP | DRIVER_GROUP | HEAD_GROUP;
    // 1 | 16 = 17: the head passes through every other part of the vehicle.
    static constexpr std::uint32_t HEAD_MASK = TERRAIN_GROUP | COLLECTIBLE_GROUP;

    // Tags count up by one and are not bits, so they cannot be joined like the groups.
    static constexpr physics::ContactTag TERRAIN_CB_TYPE{0};
    static constexpr physics::ContactTag HEAD_CB_TYPE{1};
    static constexpr physics::ContactTag DRIVER_CB_TYPE{2};
    static constexpr physics::ContactTag VEHICLE_BODY_CB_TYPE{3};
    static constexpr physics::ContactTag WHEEL_1_CB_TYPE{4};
    static constexpr physics::ContactTag WHEEL_2_CB_TYPE{5};
    static constexpr physics::ContactTag FRONT_WHEEL_CB_TYPE{6};
    static constexpr physics::ContactTag BACK_WHEEL_CB_TYPE{7};
};

}  // namespace trx
