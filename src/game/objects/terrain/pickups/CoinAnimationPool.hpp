#pragma once

#include "game/objects/terrain/pickups/PooledCoinAnimation.hpp"
#include "platform/scene/ScenePool.hpp"

namespace trx {

/// The animations of picked-up coins in one scene.
class CoinAnimationPool : public ScenePool<PooledCoinAnimation> {
public:
    /// Makes a pool that belongs to the scene and draws in `group`.
    static CoinAnimationPool* init(Scene& state, int group, int initialSize = 20, int increment = 10);

    explicit CoinAnimationPool(int group) : _group(group) {}

    /// Plays an animation where the coin lay.
    PooledCoinAnimation* get(const SectionObjectDefinition& coin);

protected:
    Ref<PooledCoinAnimation> create() override;

private:
    int _group;
};

}  // namespace trx
