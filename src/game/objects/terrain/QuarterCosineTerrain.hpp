#pragma once

#include "game/objects/terrain/generation/QuarterCosineObjectGen.hpp"
#include "game/objects/terrain/generation/SectionChain.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/SceneObject.hpp"

namespace trx {

class CollectiblePool;
class MovingGrass;
class PoolCollectible;
class Sprite;
class TerrainSection;
class Texture;

namespace physics {
class Space;
}

/// The endless ground. Only the sections around the camera are built; the others are kept as recipes.
class QuarterCosineTerrain : public SceneObject {
public:
    /// The usual set-up, in one call: sets the ground's collision filter, makes the terrain and its first section,
    /// makes the pick-up pool if the track has pick-ups, and adds the terrain and its layers to the scene, each in its
    /// draw group. The scene must have its PhysicsWorld.
    /// Records count from `recordOrigin`, the x where runs start.
    static QuarterCosineTerrain* addTo(Scene& state,
                                       std::shared_ptr<const QuarterCosineTerrainSettings> terrainSettings,
                                       double recordOrigin = 0);

    QuarterCosineTerrain(std::string name, std::shared_ptr<const QuarterCosineTerrainSettings> terrainSettings,
                         Scene& state, physics::Space& space, double recordOrigin = 0);

    /// Builds the first section. Call it once, before the first update.
    void initializeTerrain();
    /// Without it no coins, cans or signs appear.
    void initializeCollectiblePool(int initialPoolSize = 40);

    /// Builds and drops sections around `cameraPosition`.
    void update(double timeDelta) override;

    /// The inside of the hills, and the strips along flat and steep ground.
    Sprite& terrainSprite() const { return *_terrainSprite; }
    Sprite& grassSprite() const { return *_grassSprite; }
    Sprite& groundSprite() const { return *_groundSprite; }
    /// Null at the lowest grass quality.
    MovingGrass* movingGrass() const { return _movingGrass; }

    /// World units from x to the next fuel can.
    int getNextGassPositionX(int x) { return _objectGen.getNextGassPositionX(x); }
    QuarterCosineTerrainGen& getTerrainGenenerator() { return _recipes.generator(); }
    void setTerrainGen(QuarterCosineTerrainGen generator) { _recipes.generator() = std::move(generator); }

    /// The scene sets it before each update.
    Point cameraPosition;
    /// A coin or a can has been taken. Sent inside the physics step; the definition lasts only for the call.
    Signal<const SectionObjectDefinition&> onCollectiblePicked_Sig;

protected:
    void construct() override;
    void onDispose() override;

private:
    void addLayers();

    /// Each says whether it changed anything.
    bool buildToTheLeft();
    bool buildToTheRight();
    bool dropOnTheLeft();
    bool dropOnTheRight();
    int rightIndex() const { return _leftIndex + static_cast<int>(_built.size()) - 1; }

    SectionDescriptor& prepareRecipe(int index);
    Ref<TerrainSection> build(int index);
    void drop(TerrainSection& section);

    void spawnObjects(SectionDescriptor& recipe, TerrainSection& section);
    void spawnPickUp(SectionDescriptor& recipe, TerrainSection& section, const SectionObjectDefinition& definition);
    void spawnSign(TerrainSection& section, const SectionObjectDefinition& definition);
    void onCollectiblePicked(const PoolCollectible& pickUp);

    std::shared_ptr<const QuarterCosineTerrainSettings> _settings;
    Weak<Scene> _state;
    Weak<physics::Space> _space;
    int _grassQuality;

    SectionChain _recipes;
    QuarterCosineObjectGen _objectGen;
    Outline _vertices;  // of the section being built

    std::vector<Ref<TerrainSection>> _built;  // left to right, and never empty once the first one is there
    int _leftIndex = 0;                       // the recipe of the leftmost
    std::vector<Ref<TerrainSection>> _spare;

    Ref<Texture> _terrainTexture;
    Ref<Texture> _surfaceTexture;
    Ref<Sprite> _terrainSprite;
    Ref<Sprite> _grassSprite;
    Ref<Sprite> _groundSprite;
    Ref<MovingGrass> _movingGrass;
    Weak<CollectiblePool> _collectiblePool;
};

}  // namespace trx
