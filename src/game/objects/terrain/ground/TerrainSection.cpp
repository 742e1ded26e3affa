/*
 * Turns an outline into ground by borrowing one body with its picture, and one surface strip, for
 * each pair of neighbouring vertices. initialize() comes first, since the surface methods read the
 * recipe it stores, and addPhysicsToSpace() then makes the bodies solid. clear() returns the
 * borrowed pieces, after which the section can take another recipe.
 */
#include "game/objects/terrain/ground/TerrainSection.hpp"

#include "game/objects/terrain/grass/GrassPatch.hpp"
#include "game/objects/terrain/grass/GrassSettings.hpp"
#include "game/objects/terrain/ground/SurfaceImagePool.hpp"
#include "game/objects/terrain/ground/TerrainPolygonPool.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/scene/SceneObject.hpp"

namespace trx {

namespace {

/// Shows pooled strips. The scene may dispose it before the section has given them back, so it must spare them.
class StripContainer : public Sprite {
protected:
    void onDispose() override {
        removeChildren();
        Sprite::onDispose();
    }
};

// The same colour goes to the upper and lower corners, so a section is tinted evenly.
std::optional<TileShading> shadingOf(const SectionDescriptor& recipe) {
    if (!recipe.useColorShading) return std::nullopt;
    return TileShading{recipe.shadingColor, recipe.shadingColor};
}

bool isFlat(Point from, Point to, const SurfaceStyle& style) {
    // The sign is dropped, so climbs and descents count alike. With a limit of 20 degrees, a rise
    // of 36 over 100 is flat (19.8) and one of 37 is steep (20.3).
    return std::abs(std::atan2(to.y - from.y, to.x - from.x)) < style.grassSlopeLimit * pi / 180;
}

/// The unbroken runs of flat segments.
std::vector<GrassZone> grassZones(const Outline& vertices, const SurfaceStyle& style) {
    std::vector<GrassZone> zones;
    for (int i = 0; i + 1 < std::ssize(vertices); ++i) {
        if (!isFlat(vertices[i], vertices[i + 1], style)) continue;
        // A zone goes on only if it ended at this segment's first vertex. Flat segments 0, 1 and 3
        // give one zone over vertices 0 to 2 and another over 3 to 4.
        if (zones.empty() || zones.back().endVertexIdx != i)
            zones.push_back({.startVertexIdx = i, .startX = toInt32(vertices[i].x)});
        zones.back().endVertexIdx = i + 1;
        zones.back().endX = toInt32(vertices[i + 1].x);
    }
    return zones;
}

}  // namespace

TerrainSection::TerrainSection(int grassSettings)
    : _segmentPool(&TerrainPolygonPool::getTerrainPolygonPool()),
      _stripPool(&SurfaceImagePool::getSurfaceImagePool()),
      _grassSprite(make<StripContainer>()),
      _groundSprite(make<StripContainer>()) {
    // At the lowest setting the patch stays null, and the methods below test for that.
    if (grassSettings > GrassSettings::LOW) _grassPatch = make<GrassPatch>();
    setTouchable(false);
    _grassSprite->setTouchable(false);
    _groundSprite->setTouchable(false);
}

// Defined here because the header only forward-declares the types that the references point to.
TerrainSection::~TerrainSection() = default;

void TerrainSection::initialize(SectionDescriptor& sectionDescriptor, const Outline& vertices, double levelBottom,
                                Texture& terrainTexture) {
    _recipe = &sectionDescriptor;
    // Each segment joins a vertex to the one before it, so n vertices give n - 1 segments and a
    // single one gives none. They are appended to those already held, so clear() must come between
    // two recipes.
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        auto& segment = _segmentPool->getInitialized(vertices[i - 1], vertices[i], levelBottom, terrainTexture,
                                                     shadingOf(*_recipe));
        _segments.emplace_back(&segment);
        addChild(&segment.image());
    }
}

void TerrainSection::initializeSurface(const Outline& vertices, const SurfaceStyle& style) {
    // With one texture throughout, a section starts from the world x; its strips go on by the texture's pixels.
    Texture* texture = &style.textureGrass == &style.textureGround ? &style.textureGround : nullptr;
    // Reads the first vertex, so the outline must not be empty.
    double u = vertices.front().x / style.textureGround.width();

    for (std::size_t i = 1; i < vertices.size(); ++i) {
        Texture* wanted = isFlat(vertices[i - 1], vertices[i], style) ? &style.textureGrass : &style.textureGround;
        // With two textures the pointer starts out null, so the first strip starts at 0, as does
        // each strip where the texture changes. With one texture this never resets.
        if (std::exchange(texture, wanted) != wanted) u = 0;

        auto& strip = _stripPool->getInitialized(vertices[i - 1], vertices[i], *texture, u, style.textureYOffset,
                                                 shadingOf(*_recipe));
        _strips.emplace_back(&strip);
        (texture == &style.textureGrass ? _grassSprite : _groundSprite)->addChild(&strip);
        // The next strip picks up at this one's right edge, which keeps the pattern unbroken
        // across the joint.
        u = strip.lastTextureCoord();
    }
}

void TerrainSection::initializeMovingGrass(const Outline& vertices, const SurfaceStyle& style) {
    initializeSurface(vertices, style);
    if (_grassPatch) _grassPatch->initializeZones(grassZones(vertices, style), *_recipe);
}

void TerrainSection::addPhysicsToSpace(physics::Space& space) {
    for (SimplePhysicsObject* segment : _segments) segment->body().setSpace(&space);
}

void TerrainSection::addObject(SceneObject& object) {
    _objects.emplace_back(&object);
}

bool TerrainSection::removeObject(const SceneObject& object) {
    return std::erase(_objects, &object) > 0;
}

void TerrainSection::removeAllObjects() {
    // Objects are only marked here. As the list is emptied at once, a later removeObject() for one
    // of them finds nothing and returns false.
    for (SceneObject* object : _objects) object->kill = true;
    _objects.clear();
}

void TerrainSection::clear() {
    // The entry is popped after the release, so the section's own reference lasts until the pool
    // has the piece back.
    for (; !_segments.empty(); _segments.pop_back()) _segmentPool->release(_segments.back());
    for (; !_strips.empty(); _strips.pop_back()) _stripPool->release(_strips.back());
    if (_grassPatch) _grassPatch->reset();
    _recipe = nullptr;
    // These two sprites are never made children of the section here, so removing the section alone
    // would leave them on the display.
    _grassSprite->removeFromParent();
    _groundSprite->removeFromParent();
    removeFromParent();
    removeAllObjects();
}

void TerrainSection::onDispose() {
    // Runs before the base class, so that the pooled pictures are no longer children when the
    // sprite itself is disposed.
    clear();
    Sprite::onDispose();
}

}  // namespace trx
