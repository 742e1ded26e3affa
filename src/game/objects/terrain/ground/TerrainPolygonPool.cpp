#include "game/objects/terrain/ground/TerrainPolygonPool.hpp"

namespace trx {

namespace {

/// The cameras may look lower than the bodies reach, and must not find sky under the ground.
constexpr double pictureBelowBody = 1500;

}  // namespace

SimplePhysicsObject& TerrainPolygonPool::getInitialized(Point pt1, Point pt2, double y, Texture& texture,
                                                        std::optional<TileShading> shading) {
    SimplePhysicsObject& segment = *get();
    segment.image().setShading(shading);
    segment.image().reinitialize(pt1, pt2, y + pictureBelowBody, texture);
    segment.shapeBody(pt1, pt2, y, _defaultMaterial);
    return segment;
}

}  // namespace trx
