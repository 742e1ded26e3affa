/*
 * Keeps a sliding run of built terrain sections around the camera and reuses those that fall out
 * of range. addTo() makes the terrain with its first section and, if wanted, a pick-up pool;
 * update() then compares the edges of the recipes with cameraPosition and builds or drops at both
 * ends. _built, _leftIndex and _recipes have to move in step, as _built[i] belongs to recipe
 * _leftIndex + i. build() puts the outline into the shared _vertices, fills a section from _spare
 * and spawns its objects, and drop() clears the section and returns it to _spare.
 */
#include "game/objects/terrain/QuarterCosineTerrain.hpp"

#include "game/display/ImageFactory.hpp"
#include "game/display/LayerGroups.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/Units.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/terrain/generation/SectionObjectDefinitionPool.hpp"
#include "game/objects/terrain/grass/GrassGeneratorSettings.hpp"
#include "game/objects/terrain/grass/GrassSettings.hpp"
#include "game/objects/terrain/grass/MovingGrass.hpp"
#include "game/objects/terrain/ground/SurfaceImagePool.hpp"
#include "game/objects/terrain/ground/TerrainPolygonPool.hpp"
#include "game/objects/terrain/ground/TerrainSection.hpp"
#include "game/objects/terrain/ground/TileImages.hpp"
#include "game/objects/terrain/pickups/CollectiblePool.hpp"
#include "game/objects/terrain/pickups/RecordSign.hpp"
#include "game/physx/CollisionConstants.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/physics/Space.hpp"
#include "platform/scene/PhysicsWorld.hpp"
#include "platform/scene/Scene.hpp"

namespace trx {

namespace {

// From the middle of the view, in world units. The widest view reaches 1000 to either side.
constexpr double urgentDistance = 1100;
// Building at 1200 and dropping only past 1500 leaves 300 units of slack, so a camera that sways
// about one spot does not build and drop the same section again and again.
constexpr double buildDistance = 1200;
constexpr double dropDistance = 1500;

constexpr double terrainBottomHeight = 500;
// Only a starting stock: build() makes another section when none is spare, and drop() puts each
// one back for reuse.
constexpr int spareSections = 5;

constexpr double signLift = 300;
constexpr double tombstoneLift = 50;
constexpr double tombstoneScale = 1.5;

// Fails during set-up with the name in the message, because the code that follows takes the
// texture by reference and has no way to go without it.
Texture& requiredTexture(const std::string& name) {
    Texture* texture = AAssets::getTexture(name);
    if (!texture) throw StateError("[QuarterCosineTerrain] the texture \"" + name + "\" is not loaded!");
    return *texture;
}

Ref<Sprite> makeLayer() {
    auto layer = make<Sprite>();
    layer->setTouchable(false);
    return layer;
}

std::vector<SignDef> signsOf(const LevelData& track) {
    std::vector<SignDef> signs;
    for (const auto& [id, distance] : track.getDriversBestDistances())
        signs.push_back({id, SignDef::TYPE_DRIVER, distance});
    for (const auto& [id, distance] : track.getVehiclesBestDistances())
        signs.push_back({id, SignDef::TYPE_VEHICLE, distance});
    return signs;
}

}  // namespace

QuarterCosineTerrain* QuarterCosineTerrain::addTo(Scene& state,
                                                  std::shared_ptr<const QuarterCosineTerrainSettings> terrainSettings,
                                                  double recordOrigin) {
    const auto* world = state.getFirstObjectByType<PhysicsWorld>();
    if (!world) throw StateError("[QuarterCosineTerrain] the scene has no PhysicsWorld!");
    // These belong to the class and not to one object, so they are set before the first section
    // makes its ground.
    SimplePhysicsObject::body_GROUP() = CollisionConstants::TERRAIN_GROUP;
    SimplePhysicsObject::body_MASK() = CollisionConstants::TERRAIN_MASK;

    const auto terrain =
        make<QuarterCosineTerrain>("objects.terrain", terrainSettings, state, world->space(), recordOrigin);
    // The pool does not exist yet, so build() spawns nothing on section 0. That loses nothing, as
    // prepareRecipe() generates no objects for that section.
    terrain->initializeTerrain();
    if (terrainSettings->spawnCollectibles) terrain->initializeCollectiblePool();
    state.add(terrain)->addLayers();
    return terrain;
}

// The parameter is moved into _settings first, and the later members read the field. _settings
// must therefore stay declared ahead of them in the class.
QuarterCosineTerrain::QuarterCosineTerrain(std::string name,
                                           std::shared_ptr<const QuarterCosineTerrainSettings> terrainSettings,
                                           Scene& state, physics::Space& space, double recordOrigin)
    : SceneObject(std::move(name)),
      _settings(std::move(terrainSettings)),
      _state(&state),
      _space(&space),
      _grassQuality(UserData::current().graphicSettingsData().integer(GrassSettings::GRASS_SETTING_PROP)),
      _recipes(_settings),
      _objectGen(_settings, signsOf(PlayerData::current().currentLevelData()), recordOrigin),
      _terrainTexture(&requiredTexture(_settings->baseTerrainTextureName)),
      _surfaceTexture(&requiredTexture(_settings->baseSurfaceTextureName)),
      _terrainSprite(makeLayer()),
      _grassSprite(makeLayer()),
      _groundSprite(makeLayer()) {}

void QuarterCosineTerrain::construct() {
    SceneObject::construct();
    // A reference into the pool, so the three lines below change the material that the pool itself
    // keeps.
    physics::Material& ground = TerrainPolygonPool::init(*_terrainTexture)._defaultMaterial;
    ground.staticFriction = _settings->terrainStaticFriction;
    ground.dynamicFriction = _settings->terrainDynamicFriction;
    ground.rollingFriction = _settings->terrainRollingFriction;
    SurfaceImagePool::init(*_surfaceTexture);
    if (_settings->spawnCollectibles) SectionObjectDefinitionPool::init();

    // Without blending the pixels of the hills simply replace what lies behind them.
    _terrainSprite->setBlendMode(BlendMode::None);
    // At the lowest quality _movingGrass stays null, and that null is what addLayers(),
    // prepareRecipe(), build() and drop() test to choose the plain surface.
    if (_grassQuality > GrassSettings::LOW)
        _movingGrass = make<MovingGrass>(requiredTexture("grass_01").root(), *_settings, _grassQuality);
}

void QuarterCosineTerrain::initializeTerrain() {
    // _spare is still empty here, so build() makes its own section: afterwards six exist, one
    // built and five spare. From now on _built is never empty, which rightIndex() and the loops of
    // update() rely on.
    _built.push_back(build(0));
    for (int i = 0; i < spareSections; ++i) _spare.push_back(make<TerrainSection>(_grassQuality));
}

void QuarterCosineTerrain::initializeCollectiblePool(int initialPoolSize) {
    // The scene holds the pool and the terrain has just a weak reference, so onDispose() leaves
    // the pool alone.
    _collectiblePool = _state->addPool(make<CollectiblePool>());
    _collectiblePool->fill(initialPoolSize);
}

void QuarterCosineTerrain::addLayers() {
    const auto addLayer = [this](const char* name, DisplayObject* view, int group) {
        if (view) _state->add(make<SceneSprite>(name, SceneSpriteParams{.view = view, .group = group}));
    };
    addLayer("grassCS", _grassSprite, LayerGroups::GRASS);
    addLayer("movingGrassCS", _movingGrass, LayerGroups::GRASS_MOVING);
    addLayer("terrainCS", _terrainSprite, LayerGroups::TERRAIN);
    addLayer("groundCS", _groundSprite, LayerGroups::GROUND);
}

void QuarterCosineTerrain::update(double timeDelta) {
    SceneObject::update(timeDelta);
    // With x at plus infinity buildToTheRight() would extend the track without end, and with NaN
    // no comparison would ever ask for a section.
    if (_built.empty() || !std::isfinite(cameraPosition.x)) return;

    // One side a frame spreads the work. At speed over short sections the left side is busy in every frame, though.
    const bool leftChanged = buildToTheLeft() || dropOnTheLeft();
    // The right side may wait a frame unless its end is near. With the camera at 5000, an end at
    // 6150 is due for building (below 6200) but can wait, while an end at 6050 (below 6100) is
    // built even though the left side has just changed.
    const bool endIsNear = _recipes[rightIndex()].endX < cameraPosition.x + urgentDistance;
    if (leftChanged && !endIsNear) return;
    if (!buildToTheRight()) dropOnTheRight();
}

bool QuarterCosineTerrain::buildToTheLeft() {
    const int before = _leftIndex;
    while (_leftIndex > 0 && _recipes[_leftIndex].startX > cameraPosition.x - buildDistance) {
        _built.insert(_built.begin(), build(_leftIndex - 1));
        // Must come between the insert and dropOnTheRight(), since rightIndex() counts from both
        // _leftIndex and the size of _built. With _leftIndex 4 and three sections the right index
        // is 6; after the insert and this step it is 3 + 4 - 1, still 6.
        --_leftIndex;
        dropOnTheRight();  // as it goes, so that a jump of the camera does not drain the pools
    }
    return _leftIndex != before;
}

bool QuarterCosineTerrain::buildToTheRight() {
    const int before = rightIndex();
    while (_recipes[rightIndex()].endX < cameraPosition.x + buildDistance) {
        // Past the last recipe this makes a new one, so the track grows only as far as the camera
        // has needed it.
        _built.push_back(build(rightIndex() + 1));
        dropOnTheLeft();
    }
    // The drops inside the loop do not affect this result: _leftIndex goes up by one for each
    // section that leaves _built, so rightIndex() changes only by building.
    return rightIndex() != before;
}

bool QuarterCosineTerrain::dropOnTheLeft() {
    const int before = _leftIndex;
    // One section always stays, even if the camera has leapt far beyond it, because the build
    // loops start from the sections at the two ends.
    for (; _built.size() > 1 && _recipes[_leftIndex].endX < cameraPosition.x - dropDistance; ++_leftIndex) {
        drop(*_built.front());
        _built.erase(_built.begin());
    }
    return _leftIndex != before;
}

bool QuarterCosineTerrain::dropOnTheRight() {
    const int before = rightIndex();
    for (; _built.size() > 1 && _recipes[rightIndex()].startX > cameraPosition.x + dropDistance; _built.pop_back()) {
        drop(*_built.back());
    }
    return rightIndex() != before;
}

/// Makes the recipe if it is the next new one, and leaves its outline in `_vertices`.
SectionDescriptor& QuarterCosineTerrain::prepareRecipe(int index) {
    if (index < _recipes.size()) return _recipes.regenerate(index, _vertices);

    // extend() adds a single recipe, so `index` may be at most _recipes.size(). The callers keep
    // to that by going one section at a time.
    SectionDescriptor& recipe = _recipes.extend(_vertices);
    if (_movingGrass)
        recipe.grassGeneratorSettings = GrassGeneratorSettings::getCachedSettings(recipe.grassGeneratorID);
    // Objects are generated once, together with the recipe. A section that is built again spawns
    // from the definitions its recipe holds, so coins and cans do not move when the player drives
    // back.
    if (_settings->spawnCollectibles && index > 0) _objectGen.basicObjectGen(recipe);
    return recipe;
}

Ref<TerrainSection> QuarterCosineTerrain::build(int index) {
    // Has to come first, because it fills _vertices, which the calls below read. The buffer holds
    // one outline at a time.
    SectionDescriptor& recipe = prepareRecipe(index);
    if (_spare.empty()) _spare.push_back(make<TerrainSection>(_grassQuality));
    Ref<TerrainSection> section = std::move(_spare.back());
    _spare.pop_back();

    const SurfaceStyle style{*_surfaceTexture, *_surfaceTexture, static_cast<double>(_settings->grassGen_maxGrassSlope),
                             static_cast<double>(half(SurfaceTileImage::thicknessOf(*_surfaceTexture)))};
    section->initialize(recipe, _vertices, terrainBottomHeight, *_terrainTexture);
    if (_movingGrass) {
        // The section's patch is registered with the shared grass here, and drop() takes it out
        // again under the same test.
        section->initializeMovingGrass(_vertices, style);
        _movingGrass->addGrassPatch(*section->grassPatch());
    } else {
        section->initializeSurface(_vertices, style);
    }

    // The space is held weakly, so it is checked before use.
    if (_space) section->addPhysicsToSpace(*_space);
    // The section itself is the inside of the hill. Its two strips go to layers of their own, so
    // that each kind is drawn in its own group across all sections.
    _terrainSprite->addChild(section);
    _grassSprite->addChild(&section->grassSprite());
    _groundSprite->addChild(&section->groundSprite());
    if (_collectiblePool) spawnObjects(recipe, *section);
    return section;
}

void QuarterCosineTerrain::drop(TerrainSection& section) {
    // Comes before clear(), while the section still has the patch that was registered in build().
    if (_movingGrass) _movingGrass->removeGrassPatch(*section.grassPatch());
    section.clear();
    // Takes a new reference while _built still holds the section. The callers erase their entry
    // only after this call, as the other order could free the section.
    _spare.emplace_back(&section);
}

void QuarterCosineTerrain::spawnObjects(SectionDescriptor& recipe, TerrainSection& section) {
    for (const auto& definition : recipe.additionalObjects) {
        switch (definition->objectID) {
            case SectionObjectID::COIN_COLLECTIBLE:
            case SectionObjectID::FUEL_COLLECTIBLE: spawnPickUp(recipe, section, *definition); break;
            case SectionObjectID::RECORD_DRIVER:
            case SectionObjectID::RECORD_VEHICLE: spawnSign(section, *definition); break;
            case SectionObjectID::UNSPECIFIED: break;
        }
    }
}

void QuarterCosineTerrain::spawnPickUp(SectionDescriptor& recipe, TerrainSection& section,
                                       const SectionObjectDefinition& definition) {
    PoolCollectible* pickUp = _collectiblePool->get();
    // The bare pointer in the lambda holds, as the signal is a member of the very pick-up it
    // points to.
    pickUp->onCollected_Sig.add(this, [this, pickUp] { onCollectiblePicked(*pickUp); });
    pickUp->setup(recipe, section, definition);
    section.addObject(*pickUp);
}

void QuarterCosineTerrain::spawnSign(TerrainSection& section, const SectionObjectDefinition& definition) {
    const auto sign = make<RecordSign>();
    if (definition.objectID == SectionObjectID::RECORD_DRIVER) {
        sign->_setDriverIcon(definition.data.id);
    } else {
        sign->_setVehicleIcon(definition.data.id);
    }
    // The record is kept in world units, and the sign shows whole metres.
    sign->_setRecord(std::to_string(toInt32(definition.data.record / unitsPerMetre)) + "m");

    const auto tombstone = ImageFactory::getImage("ico_tombstone");
    tombstone->pivotCenter();
    tombstone->setScale(tombstoneScale);

    const auto place = [&](const char* name, SceneSpriteParams params) {
        section.addObject(*_state->add(make<SceneSprite>(name, std::move(params))));
    };
    // The tombstone is centred half a sign's width to the right: for a sign 200 wide at x 5000 it
    // stands at 5100.
    const double x = definition.x;
    place("RECORD", {sign, x, definition.y - signLift, LayerGroups::PARALLAX_BACKGROUND});
    place("TOMBSTONE",
          {tombstone, x + sign->width() / 2, definition.y - tombstoneLift, LayerGroups::BACKGROUND_PARTICLES});
}

void QuarterCosineTerrain::onCollectiblePicked(const PoolCollectible& pickUp) {
    const SectionObjectDefinition* definition = pickUp.objectDefinition();
    if (!definition) return;
    // The generator is told of the can before the listeners are, so one that calls
    // getNextGassPositionX() during the dispatch asks a generator that already knows.
    if (definition->objectID == SectionObjectID::FUEL_COLLECTIBLE) _objectGen._gasPickup(*definition);
    onCollectiblePicked_Sig.dispatch(*definition);
}

void QuarterCosineTerrain::onDispose() {
    onCollectiblePicked_Sig.removeAll();
    // exchange() empties the member before the sections are disposed of, so an update() that still
    // comes finds _built empty and returns at once.
    for (TerrainSection* section : std::exchange(_spare, {})) section->dispose();
    for (TerrainSection* section : std::exchange(_built, {})) section->dispose();
    for (int index = 0; index < _recipes.size(); ++index) _recipes[index].dispose();
    for (Sprite* layer : {_terrainSprite, _grassSprite, _groundSprite}) layer->dispose();
    _movingGrass.disposeAndReset();
    SceneObject::onDispose();
}

}  // namespace trx
