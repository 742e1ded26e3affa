/*
 * Supplies what the run and the title scene share: landscape, vehicle, particles and their sounds.
 * Subclasses call addLandscape first, then addVehicle, then addParticles, because the vehicle
 * needs the terrain and the particles link to the vehicle. rebuildVehicle serves both the first
 * build and later respawns, keeping the same Vehicle object so that links to it stay valid.
 */
#include "game/level/TrackLevel.hpp"

#include "game/display/fx/LayerGroup.hpp"
#include "game/display/fx/ParticleController.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/level/PlayerVehicle.hpp"
#include "game/objects/StaticBackground.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/terrain/grass/MovingGrass.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/parts/SwayObject.hpp"
#include "game/utils/sound/SoundHelper.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/objects/Boundary.hpp"
#include "kelve/physics/FRIMPhysics.hpp"
#include "platform/display/Stage.hpp"
#include "platform/scene/Camera.hpp"

namespace trx {

TrackLevel::TrackLevel(ALevelScreen* parentScreen, std::shared_ptr<const QuarterCosineTerrainSettings> track,
                       Point spawn)
    : BasicLevel(parentScreen), _track(std::move(track)) {
    // Set in the body because the member belongs to BasicLevel and cannot stand in this
    // initializer list.
    _vehicleSpawnPos = spawn;
}

void TrackLevel::prepareLandscape(const QuarterCosineTerrainSettings& track) {
    // Asking for a picture starts reading one of this size.
    for (const std::string* name : {&track.skyTexture, &track.baseTerrainTextureName, &track.baseSurfaceTextureName}) {
        // The result is dropped on purpose, as only the start of the reading is wanted.
        AAssets::getTexture(*name);
    }
}

void TrackLevel::construct() {
    BasicLevel::construct();
    prepareLandscape(*_track);
}

void TrackLevel::addLandscape() {
    physics()->setGravity(0, _track->woldGravityY);

    const Rectangle screen = Stage::getInstance().area();
    add(make<StaticBackground>("background", _track->skyTexture, screen.width, screen.height,
                               SceneSpriteParams{.y = 500}));

    _terrain = QuarterCosineTerrain::addTo(*this, _track, _vehicleSpawnPos.x);
    add(make<Boundary>("leftWall", PhysicsObjectParams{.x = -10, .y = -500, .width = 20, .height = 1600}));
}

void TrackLevel::addVehicle(int baseGroup) {
    _vehicle = add(make<Vehicle>("_vehicle"));
    _vehicle->baseGroup = baseGroup;
    // Reads _terrain without a check, so addLandscape must have run.
    rebuildVehicle(_vehicleSpawnPos);
}

void TrackLevel::rebuildVehicle(Point position) {
    auto* grass = _terrain->movingGrass();
    if (grass) {
        // The grass is given plain pointers to the vehicle's swaying parts. They are taken out
        // before the build can replace those parts and the new ones are added afterwards, or the
        // grass could be left with pointers to parts that are gone.
        for (SwayObject* sway : _vehicle->swayObjects()) grass->removeSwayObject(sway);
    }
    buildPlayerVehicle(*_vehicle, PlayerData::current().currentVehicleID());
    _vehicle->moveToPosition(position.x, position.y);
    if (grass) {
        for (SwayObject* sway : _vehicle->swayObjects()) grass->addSwayObject(sway);
    }
}

void TrackLevel::addParticles() {
    _particles = make<ParticleController>(*_track);
    for (const LayerGroup* layers : _particles->_getLayerGroup()) add(Ref<SceneSprite>(layers->_getGraphics()));
    _particles->linkVehicle(_vehicle);
}

void TrackLevel::updateParticles() {
    _particles->_update();
    _particles->_cameraSettings(camera().position().x, camera().position().y, camera().zoom());
}

void TrackLevel::onPlayingChange(bool playing) {
    // The playing state may change before addParticles has run, or in a scene that has no
    // particles yet.
    if (_particles) _particles->holdSounds(!playing);
    BasicLevel::onPlayingChange(playing);
}

void TrackLevel::onDispose() {
    // Sounds are stopped only if this scene got as far as making its particles, so one that is
    // dropped earlier does not silence another. This must come before the reset, which clears the
    // pointer being tested.
    if (_particles) SoundHelper::stopAllSounds();
    _particles.disposeAndReset();
    BasicLevel::onDispose();
}

}  // namespace trx
