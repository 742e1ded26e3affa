/*
 * Hands out surface strips from the one shared pool, dressed anew for each use, and takes them off
 * the display on release. SharedTilePool's init() must have run first, or getSurfaceImagePool()
 * throws.
 */
#pragma once

#include "game/objects/terrain/ground/SharedTilePool.hpp"
#include "game/objects/terrain/ground/TileImages.hpp"

namespace trx {

/// The strips along the ground's surface.
class SurfaceImagePool : public SharedTilePool<SurfaceImagePool, SurfaceTileImage> {
public:
    using SharedTilePool::SharedTilePool;

    static SurfaceImagePool& getSurfaceImagePool() { return instance(); }

    SurfaceTileImage& getInitialized(Point pt1, Point pt2, Texture& texture, double xOffset, double yOffset = 10,
                                     std::optional<TileShading> shading = {}) {
        SurfaceTileImage& strip = *get();
        // Passed on even when empty, because a reused strip still has the corner colours of its
        // last use; empty turns them white.
        strip.setShading(shading);
        strip.reinitialize(pt1, pt2, texture, xOffset, yOffset);
        return strip;
    }

protected:
    Ref<SurfaceTileImage> create() override { return make<SurfaceTileImage>(_defaultTexture); }
    void onRelease(SurfaceTileImage& strip) override { strip.removeFromParent(); }
};

}  // namespace trx
