/*
 * Ties the player's pedals, a fuel tank and a physics rig together. An update first reads the
 * reference body, then turns the held action into a pedal and lets the drive act on the rig, and
 * at last tends the forced wheel rate, the stall timer and the exhaust. Contacts and the tank
 * report back through signals connected in initialize, which also finds the physics world that a
 * build needs. Removing a rig resets what refers to it, while the tank and the tuning carry over
 * to the next one.
 */
#include "game/objects/vehicle/Vehicle.hpp"

#include "game/gameData/ParticleSettings.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/parts/FuelGauge.hpp"
#include "game/objects/vehicle/parts/VehicleBodyPart.hpp"
#include "kelve/Game.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/utils/datastructure/AUserData.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Image.hpp"
#include "platform/scene/Camera.hpp"
#include "platform/scene/InputActions.hpp"
#include "platform/scene/PhysicsWorld.hpp"
#include "platform/scene/Scene.hpp"

namespace trx {

namespace {

constexpr double stallSeconds = 3;

// Anything but a stored PARTICLES_OFF counts as on, and so does having no user data. It is asked
// at each build, so a changed setting counts from the next rig on.
bool particlesWanted() {
    AUserData* user = Game::userData();
    return !user || user->graphicSettingsData().stored(ParticleSettings::PARTICLES_SETTING_PROP) !=
                        Value(ParticleSettings::PARTICLES_OFF);
}

}  // namespace

Vehicle::Vehicle(std::string name) : SceneObject(std::move(name)), _fuelTank(make<FuelTank>()) {}

Vehicle::~Vehicle() = default;

void Vehicle::initialize() {
    SceneObject::initialize();
    _physics = scene()->getFirstObjectByType<PhysicsWorld>();
    if (!_physics) throw Error("Cannot create a PhysicsObject when a Physics object has not been added to the state.");
    _fuelTank->onTankEmpty_Sig.add(this, &Vehicle::handleTankEmpty);
    _fuelTank->onTankRefilled_Sig.add(this, &Vehicle::handleTankRefilled);
    _contacts.landed.add(this, [this](double impact) { _drive.land(impact); });
    _contacts.headHit.add(this, [this] { onHeadCollision_Sig.dispatch(); });
}

void Vehicle::onDispose() {
    removeCurrentVehicle(false);
    _physics = nullptr;
    onControlStateChange_Sig.removeAll();
    onHeadCollision_Sig.removeAll();
    onVehicleStalled_Sig.removeAll();
    _fuelTank->disposeViewOnDispose = false;  // the gauge is the run's
    _fuelTank->dispose();
    SceneObject::onDispose();
}

void Vehicle::createAndAddVehicleFromDefinition(std::shared_ptr<const VehicleDef> vehicleDef) {
    // Both checks come before the old rig is touched, so a refused call leaves the vehicle as it
    // was.
    if (!vehicleDef) throw ArgumentError("[Vehicle] there is no definition to build.");
    if (!_physics) throw StateError("[Vehicle] cannot be built outside a scene.");
    // The old parts must be out of the scene before the new ones enter it around the same origin,
    // hence the immediate removal.
    removeCurrentVehicle();
    _definition = std::move(vehicleDef);
    _rig = std::make_unique<VehicleRig>(*_definition, *_physics, baseGroup);
    _contacts.listenTo(*_rig, _physics->space(), particlesWanted());
    if (const auto& exhaust = _rig->exhaust()) {
        _exhaustPosition = std::make_shared<Point>();
        _exhaustAngle = exhaust->degrees;
    }
    _definedTankVolume = _definition->fuelTankVolume();
    _drivingFuelRate = _definition->fuelConsumptionPerSimTick();
    _idleFuelRate = _definition->idleFuelConsumptionPerSimTick();
    updateFuelTankVolume();
    updateSuspension();
}

void Vehicle::removeCurrentVehicle(bool immediately) {
    _jointsDeactivated = false;
    _exhaustPosition = nullptr;
    // Contacts are cut first: their handlers and wheel slots refer to parts of the rig that is
    // about to go.
    _contacts.forgetRig();
    if (_rig && immediately) _rig->removePartsAtOnce();
    _rig = nullptr;
}

void Vehicle::moveToPosition(double x, double y) {
    if (!_rig) return;
    _rig->place({static_cast<double>(toInt32(x)), static_cast<double>(toInt32(y))});
    // Copied here because a follower would otherwise see the old place until the next update.
    if (const physics::Body* body = referenceBody()) {
        _position = body->position();
        _velocity = body->velocity();
    }
}

void Vehicle::deactivateJoints() {
    if (!_rig) return;
    _jointsDeactivated = true;
    _rig->breakUp();
}

Rectangle Vehicle::getVehicleBounds() const {
    return _rig ? _rig->bounds() : Rectangle{};
}

std::span<const Ref<SwayObject>> Vehicle::swayObjects() const {
    if (!_rig) return {};
    return _rig->swayObjects();
}

void Vehicle::changeDriverGraphic(std::string_view driverBaseName) {
    if (!_rig) return;
    for (const VehicleBodyPart* part : _rig->bodies()) {
        for (const std::string limb : {"body_", "head_", "hand_"}) {
            // The first match decides, even if its texture is missing: a part with "head_a" gets
            // "head_b" for the driver "b", and keeps its image when no such texture is found.
            if (part->definition().textureName.find(limb) == std::string::npos) continue;
            Texture* texture = AAssets::getTexture(limb + std::string(driverBaseName));
            if (texture && part->image()) part->image()->setTexture(texture);
            break;
        }
    }
}

void Vehicle::setColor(Color color) {
    if (!_rig) return;
    for (const VehiclePartWithShapes* part : _rig->parts()) {
        if (part->image()) part->image()->setColor(color);
    }
}

void Vehicle::linkCamera(Camera* camera) {
    _camera = camera;
}

const physics::Body* Vehicle::referenceBody() const {
    return _rig && !_rig->bodies().empty() ? _rig->bodies().front()->body() : nullptr;
}

void Vehicle::update(double timeDelta) {
    SceneObject::update(timeDelta);
    if (const physics::Body* body = referenceBody()) {
        _rotation = body->rotation();
        _position = body->position();
        _velocity = body->velocity();
    }
    // The pedal is set before driving, so a press acts in the same frame, with the speed read
    // above. With user actions off the pedal keeps its last value, and the steps below still run.
    if (processUserActions) {
        setPedal(heldPedal());
        drive();
    }
    applyForcedRate();
    watchForStall(timeDelta);
    updateExhaust();
}

Vehicle::Pedal Vehicle::heldPedal() const {
    const InputActions& input = InputActions::getInstance();
    // Gas wins when both are held.
    if (input.isDoing("right", controlsChannel)) return Pedal::Gas;
    return input.isDoing("left", controlsChannel) ? Pedal::Brake : Pedal::None;
}

void Vehicle::setPedal(Pedal pedal) {
    _rotatingState = pedal == Pedal::Gas     ? CTRL_STATE_ROTATE_CCW
                     : pedal == Pedal::Brake ? CTRL_STATE_ROTATE_CW
                                             : CTRL_STATE_NOT_ROTATING;
    // The new pedal is stored before the signal goes out, so a listener that asks drivingState()
    // gets the new state. Holding a pedal sends nothing more.
    if (std::exchange(_pedal, pedal) != pedal) onControlStateChange_Sig.dispatch(drivingState(), *this);
}

void Vehicle::drive() {
    if (!_rig) return;
    // Switched-off motors or a forced rate stop only these impulses; the push downwards and the
    // turning still follow the pedal.
    if (!useForcedWheelMotorRate && !turnOffMotors) _drive.driveWheels(*_rig, _pedal, _velocity.x);
    _drive.pushDown(*_rig, _contacts.bothOnGround() && _pedal != Pedal::None);
    _drive.rotate(*_rig, _rotatingState);
}

void Vehicle::applyForcedRate() {
    if (!_rig || !useForcedWheelMotorRate || _appliedForcedRate == forcedWheelMotorRate) return;
    VehicleDrive::forceWheelRate(*_rig, forcedWheelMotorRate);
    _appliedForcedRate = forcedWheelMotorRate;
}

void Vehicle::watchForStall(double timeDelta) {
    if (_stalled || !_fuelTank->isEmpty()) return;
    _secondsWithoutFuel += timeDelta;
    // Strictly more: in frames of 0.5 s the sixth brings 3.0 and nothing happens, the seventh
    // brings 3.5 and sends the signal.
    _stalled = _secondsWithoutFuel > stallSeconds;
    if (_stalled) onVehicleStalled_Sig.dispatch();
}

void Vehicle::updateExhaust() {
    if (!_exhaustPosition || !_camera) return;
    // A position exists only for a rig that has an exhaust, and removeCurrentVehicle drops it
    // before the rig; both dereferences rely on that.
    const VehicleRig::Exhaust& exhaust = *_rig->exhaust();
    *_exhaustPosition = exhaust.part->body()->localToWorld(exhaust.offset);
    // 90 degrees on a part turned by 0.5 give 1.571 + 0.5 = 2.071 radians.
    _exhaustAngle = exhaust.degrees * (pi / 180) + exhaust.part->rotation();
}

void Vehicle::consumeFuel(double physicsSimulationStep) {
    if (useForcedWheelMotorRate) return;
    const bool driving = _pedal != Pedal::None;
    _fuelTank->consumeFuel(physicsSimulationStep * (driving ? _drivingFuelRate : _idleFuelRate));
    if (FuelGauge* gauge = _fuelTank->fuelTankView(); gauge && driving) gauge->showFastConsume();
}

void Vehicle::handleTankEmpty() {
    turnOffMotors = true;
    // Nothing drives the wheels from now on, so nothing else would let go of the brake.
    if (_rig) VehicleDrive::unlockWheels(*_rig);
    setPedal(Pedal::None);
}

// The count starts afresh: after two dry seconds and a refill, the next empty tank again has the
// full three.
void Vehicle::handleTankRefilled() {
    turnOffMotors = false;
    _stalled = false;
    _secondsWithoutFuel = 0;
}

}  // namespace trx
