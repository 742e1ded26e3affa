#pragma once

#include "game/objects/terrain/pickups/PoolCollectible.hpp"
#include "platform/scene/ScenePool.hpp"

namespace trx {

/// The coins and fuel cans of one run.
class CollectiblePool : public ScenePool<PoolCollectible> {
public:
    explicit CollectiblePool(int growthRate = 5);

protected:
    Ref<PoolCollectible> create() override;
    void onRelease(PoolCollectible& pickUp) override { pickUp.onDisposeToPool(); }
};

}  // namespace trx
