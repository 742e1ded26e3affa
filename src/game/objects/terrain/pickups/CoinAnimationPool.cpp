/*
 * Supplies coin animations from a pool that is handed to the scene; get() restarts a piece at the
 * coin's place before returning it.
 */
#include "game/objects/terrain/pickups/CoinAnimationPool.hpp"

#include "platform/scene/Scene.hpp"

namespace trx {

CoinAnimationPool* CoinAnimationPool::init(Scene& state, int group, int initialSize, int increment) {
    CoinAnimationPool* pool = state.addPool(make<CoinAnimationPool>(group));
    pool->poolGrowthRate = increment;
    pool->fill(initialSize);
    return pool;
}

PooledCoinAnimation* CoinAnimationPool::get(const SectionObjectDefinition& coin) {
    // Needs the qualified name, because this class's own get() hides the inherited one.
    PooledCoinAnimation* animation = ScenePool::get();
    animation->initialize(coin);
    return animation;
}

Ref<PooledCoinAnimation> CoinAnimationPool::create() {
    return make<PooledCoinAnimation>("coinAnim", SceneSpriteParams{.group = _group});
}

}  // namespace trx
