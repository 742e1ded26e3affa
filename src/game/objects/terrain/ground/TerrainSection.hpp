#pragma once

#include "game/objects/terrain/generation/SectionDescriptor.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

class GrassPatch;
class SceneObject;
class SimplePhysicsObject;
class SurfaceImagePool;
class SurfaceTileImage;
class TerrainPolygonPool;
class Texture;

namespace physics {
class Space;
}

/// How a section's surface is dressed.
struct SurfaceStyle {
    Texture& textureGrass;        ///< of the flat segments
    Texture& textureGround;       ///< of the steep ones; may be the same
    double grassSlopeLimit = 20;  ///< degrees; a segment at or above it is steep
    double textureYOffset = 10;
};

/// A recipe as it stands in the scene: bodies, pictures, grass and objects. One section serves many recipes in turn.
/// Its own children are the pictures of the hill's inside. Both pools of ground pieces must exist first.
class TerrainSection : public Sprite {
public:
    explicit TerrainSection(int grassSettings);
    ~TerrainSection() override;

    void initialize(SectionDescriptor& sectionDescriptor, const Outline& vertices, double levelBottom,
                    Texture& terrainTexture);
    /// One of these two follows initialize(). The second also lays out the grass.
    void initializeSurface(const Outline& vertices, const SurfaceStyle& style);
    void initializeMovingGrass(const Outline& vertices, const SurfaceStyle& style);
    void addPhysicsToSpace(physics::Space& space);

    /// Pick-ups and signs, which leave the scene with the section.
    void addObject(SceneObject& object);
    /// Forgets an object without touching it. Whether it was known.
    bool removeObject(const SceneObject& object);
    void removeAllObjects();

    /// Gives everything back and leaves the display.
    void clear();

    /// The strips of the flat segments, and of the steep ones if their texture differs.
    Sprite& grassSprite() const { return *_grassSprite; }
    Sprite& groundSprite() const { return *_groundSprite; }
    /// Null at the lowest grass quality.
    GrassPatch* grassPatch() const { return _grassPatch; }

protected:
    void onDispose() override;

private:
    Ref<TerrainPolygonPool> _segmentPool;
    Ref<SurfaceImagePool> _stripPool;
    std::vector<Ref<SimplePhysicsObject>> _segments;
    std::vector<Ref<SurfaceTileImage>> _strips;
    Ref<Sprite> _grassSprite;
    Ref<Sprite> _groundSprite;
    Ref<GrassPatch> _grassPatch;
    Ref<SectionDescriptor> _recipe;
    std::vector<Ref<SceneObject>> _objects;
};

}  // namespace trx
