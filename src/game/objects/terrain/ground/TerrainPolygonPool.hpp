#pragma once

#include "game/objects/terrain/ground/SharedTilePool.hpp"
#include "game/objects/terrain/ground/SimplePhysicsObject.hpp"
#include "game/objects/terrain/ground/TileImages.hpp"

namespace trx {

/// The segments of ground.
class TerrainPolygonPool : public SharedTilePool<TerrainPolygonPool, SimplePhysicsObject> {
public:
    using SharedTilePool::SharedTilePool;

    static TerrainPolygonPool& getTerrainPolygonPool() { return instance(); }

    /// The ground between two points and down to `y`; not yet in a space.
    SimplePhysicsObject& getInitialized(Point pt1, Point pt2, double y, Texture& texture,
                                        std::optional<TileShading> shading = {});

    /// Of the segments handed out from now on. Each terrain sets its own frictions.
    physics::Material _defaultMaterial{
        .elasticity = 0.65, .dynamicFriction = 1, .staticFriction = 2, .density = 1, .rollingFriction = 0};

protected:
    Ref<SimplePhysicsObject> create() override { return make<SimplePhysicsObject>(*_defaultTexture); }
    void onRelease(SimplePhysicsObject& segment) override { segment.withdraw(); }
};

}  // namespace trx
