#pragma once

#include "game/objects/vehicle/VehicleContacts.hpp"
#include "game/objects/vehicle/VehicleDrive.hpp"
#include "game/objects/vehicle/VehicleTuning.hpp"
#include "game/objects/vehicle/camera/ICameraFollowObject.hpp"
#include "game/objects/vehicle/parts/FuelTank.hpp"
#include "platform/scene/SceneObject.hpp"

#include <memory>
#include <span>

namespace trx {

class Camera;
class PhysicsWorld;
class SwayObject;
class VehicleStats;

/// The player's vehicle in a scene. It builds a rig from a definition and drives it by the actions "right" (gas) and
/// "left" (brake). The tank, the signals and the tuning outlast the rig. Without a rig, what concerns one does nothing.
class Vehicle : public SceneObject, public ICameraFollowObject {
public:
    static constexpr int CTRL_STATE_NOT_DRIVING = 0;
    static constexpr int CTRL_STATE_DRIVE_FRONT = 1;
    static constexpr int CTRL_STATE_DRIVE_BACK = -1;
    /// In the air, or standing steeply: gas turns the body counter-clockwise, the brake clockwise.
    static constexpr int CTRL_STATE_NOT_ROTATING = 10;
    static constexpr int CTRL_STATE_ROTATE_CCW = 11;
    static constexpr int CTRL_STATE_ROTATE_CW = 12;

    explicit Vehicle(std::string name);
    ~Vehicle() override;

    // The rig.

    /// Replaces the rig by a new one around the world's origin. Add the vehicle to its scene first.
    void createAndAddVehicleFromDefinition(std::shared_ptr<const VehicleDef> vehicleDef);
    /// Unless `immediately`, the parts stay until the scene's next update.
    void removeCurrentVehicle(bool immediately = true);
    /// Stands the rig there, at rest; fractions are dropped. It takes one physics step, so never call it inside one.
    void moveToPosition(double x, double y);
    /// Lets the rig fall apart. May be called inside a physics step.
    void deactivateJoints();
    bool jointsDeactivated() const { return _jointsDeactivated; }

    /// The definition of the latest rig, also after its removal.
    const VehicleDef* currentVehicleDef() const { return _definition.get(); }
    /// Null while there is none.
    const VehicleRig* rig() const { return _rig.get(); }
    /// Around the rig as it is defined, from its origin; empty without one.
    Rectangle getVehicleBounds() const;
    std::span<const Ref<SwayObject>> swayObjects() const;

    /// Dresses the rag-doll in "body_", "head_" and "hand_" followed by that name.
    void changeDriverGraphic(std::string_view driverBaseName);
    /// Tints every part.
    void setColor(Color color);

    // Driving.

    void update(double timeDelta) override;
    /// Burns what that many simulated seconds cost. Call it after the scene's update.
    void consumeFuel(double physicsSimulationStep);
    FuelTank& fuelTank() const { return *_fuelTank; }
    int drivingState() const { return static_cast<int>(_pedal); }

    /// Of the reference body, as of the last update. The rotation is not wrapped.
    const Point& objectPosition() const override { return _position; }
    const Point& objectVelocity() const override { return _velocity; }
    double vehicleRotation() const { return _rotation; }

    /// The exhaust follows its part only while a camera is linked.
    void linkCamera(Camera* camera);
    /// In the world; made at each build and overwritten in place. Null for a rig without an exhaust.
    std::shared_ptr<const Point> exhaustPosition() const { return _exhaustPosition; }
    /// In radians, once it follows its part; until then the definition's number of degrees.
    double exhaustAngle() const { return _exhaustAngle; }

    // Contacts with the terrain. Wheels 1 and 2 are those of the first two motors, or null.

    WheelPart* motorWheel1() const { return _contacts.wheel1().part; }
    WheelPart* motorWheel2() const { return _contacts.wheel2().part; }
    bool wheel1OnGround() const { return _contacts.wheel1().onGround(); }
    bool wheel2OnGround() const { return _contacts.wheel2().onGround(); }
    const WheelEmitterObject& wheel1EmitterObject() const { return _contacts.wheel1().emitter; }
    const WheelEmitterObject& wheel2EmitterObject() const { return _contacts.wheel2().emitter; }
    /// Freezes the above and silences the head until the next build. May be called inside a physics step.
    void removeCollisionCallbacks() { _contacts.stopListening(); }

    // Upgrades and turbo.

    /// For as long as the stats last, their suspension bonuses are read again at each build and turbo change.
    void applyUpgrades(const VehicleStats& vehicleStats, std::string_view driverID, int driverLevel);
    void _turboMode(bool active);
    bool _isTurboModeActive() const { return _tuning.turboActive; }
    const VehicleTuning& tuning() const { return _tuning; }

    double motorTopSpeedUpgrade() const { return _tuning.topSpeed.upgrade; }
    void setMotorTopSpeedUpgrade(double upgrade) { _tuning.topSpeed.upgrade = upgrade; }
    double motorAccelerationUpgrade() const { return _tuning.acceleration.upgrade; }
    void setMotorAccelerationUpgrade(double upgrade) { _tuning.acceleration.upgrade = upgrade; }
    double rotationMotorRateUpgrade() const { return _tuning.airRotation.upgrade; }
    void setRotationMotorRateUpgrade(double upgrade) { _tuning.airRotation.upgrade = upgrade; }
    double tireFrictionUpgrade() const { return _tuning.tireFriction.upgrade; }
    void setTireFrictionUpgrade(double upgrade);
    double fuelTankVolumeUpgrade() const { return _tuning.tankVolume.upgrade; }
    void setFuelTankVolumeUpgrade(double upgrade);

    /// Gives the wheels their tuned friction. A build does not: new wheels have their records' until this runs.
    void updateFriction();
    /// Changes the wheels' fallback material, not what they have now; -1 leaves a value alone.
    void changeWheelsFriction(double staticFriction = -1, double dynamicFriction = -1);

    int baseGroup = 0;  ///< the first of the parts' three draw groups; counts from the next build
    int controlsChannel = 0;
    bool processUserActions = true;
    /// Motor joints turn the wheels, in place of gas and fuel. The rate is handed to them whenever it has changed.
    bool useForcedWheelMotorRate = false;
    double forcedWheelMotorRate = 0;
    /// The wheels are not driven: the tank is empty, until it is refilled.
    bool turnOffMotors = false;

    Signal<int, Vehicle&> onControlStateChange_Sig;
    /// Sent inside the physics step, for every new contact of the head with the terrain.
    Signal<> onHeadCollision_Sig;
    /// Sent once when the tank has been empty for three seconds; a refill arms it again.
    Signal<> onVehicleStalled_Sig;

protected:
    void initialize() override;
    void onDispose() override;

private:
    using Pedal = VehicleDrive::Pedal;

    const physics::Body* referenceBody() const;
    Pedal heldPedal() const;
    void setPedal(Pedal pedal);
    void drive();
    void applyForcedRate();
    void watchForStall(double timeDelta);
    void updateExhaust();
    void handleTankEmpty();
    void handleTankRefilled();
    void updateFuelTankVolume();
    void updateSuspension();

    Weak<PhysicsWorld> _physics;
    Weak<Camera> _camera;
    std::shared_ptr<const VehicleDef> _definition;
    std::unique_ptr<VehicleRig> _rig;
    bool _jointsDeactivated = false;

    VehicleTuning _tuning;
    Weak<const VehicleStats> _stats;
    VehicleContacts _contacts;
    VehicleDrive _drive{_tuning};
    Pedal _pedal = Pedal::None;
    int _rotatingState = CTRL_STATE_NOT_ROTATING;
    double _appliedForcedRate = 0;

    Ref<FuelTank> _fuelTank;
    double _definedTankVolume = 0;
    double _drivingFuelRate = 0.1;
    double _idleFuelRate = 0.1;
    double _secondsWithoutFuel = 0;
    bool _stalled = false;

    Point _position;
    Point _velocity;
    double _rotation = 0;
    std::shared_ptr<Point> _exhaustPosition;
    double _exhaustAngle = 0;
};

}  // namespace trx
