#pragma once

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Texture.hpp"
#include "platform/scene/ObjectPool.hpp"

namespace trx {

/// A pool of ground pieces that all terrains share, from the first one's making to the end of the game.
template <class Pool, class Piece>
class SharedTilePool : public ObjectPool<Piece> {
public:
    /// Only the first call makes the pool. New pieces start with `defaultTexture`.
    static Pool& init(Texture& defaultTexture, int initialSize = 50, int increment = 10) {
        Ref<Pool>& pool = singleton<Ref<Pool>>();
        if (!pool) {
            pool = make<Pool>(defaultTexture, increment);
            pool->fill(initialSize);
        }
        return *pool;
    }

    SharedTilePool(Texture& defaultTexture, int increment)
        : ObjectPool<Piece>(increment), _defaultTexture(&defaultTexture) {}

protected:
    static Pool& instance() {
        Pool* pool = singleton<Ref<Pool>>();
        if (!pool) throw StateError("[SharedTilePool] init() has not been called!");
        return *pool;
    }

    Ref<Texture> _defaultTexture;
};

}  // namespace trx
