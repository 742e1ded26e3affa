/*
 * Turns the state of the linked vehicle into particles and sounds, once per _update(). Each effect
 * first draws lots or counts frames to set its rate, then picks a texture and asks the generator
 * for a particle. The animations and the generator advance last, and do so without a vehicle too,
 * so particles already in the air carry on. Sounds start only when a remembered state changes, not
 * in each frame. Turbo flares are set off from outside the frame loop and follow the vehicle
 * through callbacks.
 */
#include "game/display/fx/ParticleController.hpp"

#include "game/display/fx/ParticleGenerator.hpp"
#include "game/display/fx/math/MathGeometric.hpp"
#include "game/display/fx/particles/ParticleCustomFlareFire.hpp"
#include "game/gameData/ParticleSettings.hpp"
#include "game/gameData/UserData.hpp"
#include "game/objects/terrain/TerrainSettings.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/parts/WheelPart.hpp"
#include "game/utils/sound/SoundHelper.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Stage.hpp"

#include <limits>

namespace trx {

namespace {

// A type of its own, because singleton() tells its instances apart by type.
struct ParticleQuality {
    bool high = false;
};

// The callback shares ownership of the point, so a flare can go on reading it after the vehicle
// has let go. The point must not be null.
LinkedPoint following(std::shared_ptr<const Point> point) {
    return [point = std::move(point)] { return *point; };
}

// Reaches only towards larger x and y, so a caller that wants to scatter around a point has to
// shift it, as _createSmoke() does.
Point scatter(double width, double height) {
    return {randomBetween(0, width), randomBetween(0, height)};
}

}  // namespace

bool ParticleController::HIGH_QUALITY() {
    return singleton<ParticleQuality>().high;
}

void ParticleController::applyQualitySetting() {
    const int partSett = UserData::current().graphicSettingsData().integer(ParticleSettings::PARTICLES_SETTING_PROP);
    bool& high = singleton<ParticleQuality>().high;
    if (partSett == ParticleSettings::PARTICLES_OFF || partSett == ParticleSettings::PARTICLES_MEDIUM) high = false;
    if (partSett == ParticleSettings::PARTICLES_HIGH) high = true;
}

// _generator has to stay declared ahead of _animations, which is built from it.
ParticleController::ParticleController(const TerrainSettings& terrain)
    : _generator(make<ParticleGenerator>()),
      _animations(*_generator),
      _motes(terrain.wordSmallParticles),
      _dirt(terrain.massParticles) {}

void ParticleController::onDispose() {
    // The animations refer to the generator, so they go before it.
    _animations._dispose();
    _generator->dispose();
    _driftLoop._dispose();
    _turboFlares.clear();
    _vehicle = nullptr;
    Object::onDispose();
}

const std::vector<Ref<LayerGroup>>& ParticleController::_getLayerGroup() const {
    return _generator->_getLayers();
}

void ParticleController::linkVehicle(Vehicle* vehicle) {
    _vehicle = vehicle;
    // Starts from the vehicle's own exhaust, so that the first frame does not take the distance
    // from an old position for fast driving.
    if (vehicle && vehicle->exhaustPosition()) _lastExhaust = *vehicle->exhaustPosition();
}

void ParticleController::_cameraSettings(double x, double y, double zoom) {
    _generator->_cameraOffset(x, y);
    _generator->_cameraZoom(zoom);
    _zoom = zoom;
}

void ParticleController::_update() {
    ++_frame;
    if (_vehicle) {
        _updateSounds();
        if (const auto exhaust = _vehicle->exhaustPosition()) {
            if (!_vehicle->jointsDeactivated()) {
                _createSmoke(*exhaust);
                _createFire(*exhaust);
            }
            _createDots(*exhaust);
            // Comes after the effects, which compare the exhaust with where it was a frame ago.
            _lastExhaust = *exhaust;
        }
        if (HIGH_QUALITY()) _createTurboEffect();
        _createMass(_vehicle->wheel1EmitterObject());
        _createMass(_vehicle->wheel2EmitterObject());
    }
    _animations._update();
    _generator->_update();
}

void ParticleController::_updateSounds() {
    constexpr int endless = std::numeric_limits<int>::max();
    const int state = _vehicle->drivingState();
    if (std::exchange(_soundState, state) == state) return;
    if (state == 0) {
        SoundHelper::playSingleInLayer("engineStay", SoundHelper::Layer_0, endless, 200);
    } else {
        SoundHelper::playSingleInLayer("engineMove", SoundHelper::Layer_0, endless, 250);
    }
}

void ParticleController::_createSmoke(Point exhaust) {
    // High quality smokes in about 65 of 100 frames, the ordinary one in every third.
    if (HIGH_QUALITY() ? randomUnit() <= 0.35 : _frame % 3 != 0) return;
    const bool idling = _vehicle->drivingState() == 0;
    const double power = idling ? randomBetween(2.3, 3.3) : randomBetween(4, 7);
    Texture* texture = _textures.smoke.at(idling ? 0 : static_cast<int>(randomBetween(1, 7)));
    // Spreads up to 2 to each side of the exhaust.
    const Point position = exhaust + Point{2, 2} - scatter(4, 4);
    _generator->_createParticleSmoke(texture, position, pi + 1.57 + randomBetween(0, 0.5), power);
}

void ParticleController::_createFire(Point exhaust) {
    const int state = _vehicle->drivingState();
    // Checked before the frame is skipped, so that a start in an odd frame is not missed.
    // _fireState is separate from _soundState, which _updateSounds() has already brought up to
    // date by now.
    if (std::exchange(_fireState, state) == 0 && state == 1) pullAway();
    if (_frame % 2 != 0) return;

    // Both counters go down only in even frames: in high quality the 4 fires last 8 frames, and
    // the 20 bursts of three small fires last 40.
    if (_firesLeft > 0) {
        --_firesLeft;
        _generator->_createParticleFire(_textures.fire.random(), exhaust + scatter(10, 10),
                                        _vehicle->exhaustAngle() + pi / 2 + randomBetween(-0.2, 0.2),
                                        randomBetween(3, 10.5));
    }
    if (_burstsLeft > 0) {
        --_burstsLeft;
        const double backwards = MathGeometric::_getAngle(exhaust, _lastExhaust);
        for (const int delay : {0, 2, 4}) {
            _generator->_createParticleSmallFire(_textures.smallFire.random(), exhaust + scatter(10, 10),
                                                 backwards + randomBetween(-0.3, 0.3), 6, 0.02, 0, BlendMode::Add,
                                                 delay);
        }
    }
}

// Sets the counters anew rather than adding to them. Needs an exhaust position, which
// _createFire() is only called with.
void ParticleController::pullAway() {
    _firesLeft = HIGH_QUALITY() ? 4 : 1;
    _burstsLeft = HIGH_QUALITY() ? 20 : 2;
    SoundHelper::play("engineTurbo");
    _generator->_createFlare(_textures.bigFlare, following(_vehicle->exhaustPosition()));
}

void ParticleController::_createDots(Point exhaust) {
    // Two draws multiply: a slow vehicle gets a mote in 65 of 100 frames in high quality, but in
    // about 8 (0.12 * 0.65) in the ordinary one.
    if (!HIGH_QUALITY() && randomUnit() > 0.12) return;
    const bool fast = std::abs(_lastExhaust.x - exhaust.x) > 6;
    if (randomUnit() <= (fast ? 0.2 : 0.35)) return;
    const Rectangle view = Stage::getInstance().area();
    // Dividing by the zoom covers the whole view: 800 across at a zoom of 0.5 is 1600 in the
    // world.
    _generator->_createParticleWorldPoint(_motes.random(), scatter(view.width, view.height) / _zoom);
}

void ParticleController::_createTurboEffect() {
    if (!_vehicle->_isTurboModeActive() || randomUnit() <= 0.8) return;
    Texture* texture = _textures.fire.random();
    for (const WheelEmitterObject* wheel : {&_vehicle->wheel1EmitterObject(), &_vehicle->wheel2EmitterObject()}) {
        _generator->_createParticleFire(texture, wheel->contactPoint + Point{0, 10}, 0, 0.1);
    }
}

void ParticleController::_createMass(const WheelEmitterObject& wheel) {
    // The draw comes before the slip is looked at, so the drift sound too changes only in frames
    // that pass it.
    if (!wheel.active || (!HIGH_QUALITY() && randomUnit() > 0.3) || randomUnit() <= 0.3) return;
    const int state = _vehicle->drivingState();
    const double slip = wheel.speedDifference() / 55;  // above 0 the wheel spins, below 0 it slides
    // From -0.1 to 5 the wheel grips, which ends a drift. A speed difference of 330 gives 6: dirt
    // flies and the drift begins. One of -165 gives -3 and dirt with a power of 4.05. Between -2
    // and -0.1 nothing is thrown and a running drift goes on.
    if (state == 0 || (slip <= 5 && slip >= -0.1)) return setDrifting(false);

    const Point position = wheel.contactPoint + scatter(20, 20);
    if (slip > 5) {
        _generator->_createParticleMass(_dirt.random(), position, (pi + 2.198 + randomBetween(0, 0.5)) * state, slip);
        setDrifting(true);
    } else if (slip < -2) {
        _generator->_createParticleMass(_dirt.random(), position, _vehicle->exhaustAngle() - 2, -1.35 * slip);
    }
}

void ParticleController::setDrifting(bool drifting) {
    // A repeated call must not start the fade over, as _createMass() may call this for both wheels
    // in each frame.
    if (std::exchange(_drifting, drifting) == drifting) return;
    _driftLoop._playTo(drifting ? 1 : 0, drifting ? 20 : 5);
}

void ParticleController::holdSounds(bool held) {
    SoundHelper::holdLayers(held);
    if (held) setDrifting(false);
}

void ParticleController::_turboActive(bool active) {
    // A fading flare goes back to its pool by itself, so none is kept beyond this point.
    for (const auto& flare : std::exchange(_turboFlares, {})) flare->_fadeOut(active ? 0.25 : 0.02);
    if (!active || !_vehicle) return;

    // The flares ask the vehicle anew in each frame: a turbo can outlast a respawn, which replaces the wheels.
    for (const auto motorWheel : {&Vehicle::motorWheel1, &Vehicle::motorWheel2}) {
        const LinkedPoint hub = [this, motorWheel] {
            const WheelPart* wheel = _vehicle ? (*_vehicle.*motorWheel)() : nullptr;
            return wheel ? std::optional(wheel->position()) : std::nullopt;
        };
        // A wheel that is missing now gets no flare; one that goes missing later makes the
        // callback give no position.
        if (HIGH_QUALITY() && hub()) {
            _turboFlares.emplace_back(&_generator->_createCustomFlare(_textures.extraFlare, hub, 6, 1.57));
        }
    }
    const LinkedPoint chassis = [this] { return _vehicle ? std::optional(_vehicle->objectPosition()) : std::nullopt; };
    _turboFlares.emplace_back(&_generator->_createCustomFlare(_textures.bigFlare, chassis, 1.8));
    SoundHelper::play("turbo");
}

}  // namespace trx
