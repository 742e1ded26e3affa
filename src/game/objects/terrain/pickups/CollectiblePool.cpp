/*
 * Makes kinematic pick-ups that are collected on collision, and sets the sensor filter they start
 * from.
 */
#include "game/objects/terrain/pickups/CollectiblePool.hpp"

#include "game/physx/CollisionConstants.hpp"

namespace trx {

CollectiblePool::CollectiblePool(int growthRate) {
    poolGrowthRate = growthRate;
    // Set through references that belong to the Collectible class, before this pool can create its
    // first pick-up.
    Collectible::defaultSensorGroup() = CollisionConstants::COLLECTIBLE_GROUP;
    Collectible::defaultSensorMask() = CollisionConstants::COLLECTIBLE_MASK;
}

Ref<PoolCollectible> CollectiblePool::create() {
    auto pickUp = make<PoolCollectible>("collectible");
    pickUp->setInitBodyType(physics::BodyType::Kinematic);
    pickUp->setCollectibleOnCollision(true);
    return pickUp;
}

}  // namespace trx
