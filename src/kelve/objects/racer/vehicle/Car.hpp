#pragma once

#include "kelve/upgrades/NamedMembers.hpp"
#include "platform/physics/Joints.hpp"
#include "platform/scene/Camera.hpp"
#include "platform/scene/PhysicsObject.hpp"

#include <array>

namespace trx::racer {

class Driver;
class Wheel;

/// The engine's sample racer: a chassis on two sprung wheels, driven by the actions "up" and "down" and tilted by
/// "left" and "right", with a camera that looks ahead. Set its build before adding it to a scene. Upgrades can reach
/// its tuning numbers by name.
class Car : public PhysicsObject, public NamedMembers {
public:
    static constexpr int CTRL_STATE_NOT_DRIVING = 0;
    static constexpr int CTRL_STATE_DRIVE_LEFT = 1;
    static constexpr int CTRL_STATE_DRIVE_RIGHT = 2;

    explicit Car(std::string name = {}, PhysicsObjectParams params = {});

    void update(double timeDelta) override;
    Member member(std::string_view name) override;

    using PhysicsObject::setPosition;
    /// Puts the whole car there, level and with nothing turning.
    void setPosition(double x, double y);
    void setCollisionConstants(std::uint32_t chassisGroup, std::uint32_t chassisMask, std::uint32_t wheelsGroup,
                               std::uint32_t wheelsMask);
    /// Null detaches the camera.
    void linkCamera(Camera* camera);

    /// Whether input is heeded. Launching holds the wheels until the first frame without drive input.
    bool launched() const { return _launched; }
    void setLaunched(bool launched);
    int state() const { return _state; }
    void setState(int state);

    /// The springs' longest and shortest lengths, less `distanceChassisPivot`, and their damping.
    double raceDamper() const { return _raceDamper; }
    void setRaceDamper(double travel);
    double heightDamper() const { return _heightDamper; }
    void setHeightDamper(double rest);
    double damper() const { return _damper; }
    void setDamper(double damping);

    /// Null until the car is in a scene.
    Wheel* frontWheel() const { return _front.wheel; }
    Wheel* backWheel() const { return _back.wheel; }
    Driver* driver() const { return _driver; }
    /// In the world; kept up to date while a camera is linked.
    const Point& exhaustPosition() const { return _exhaustPosition; }

    // Drive.
    bool frontWheelDriveEnabled = true;
    bool backWheelDriveEnabled = true;
    double motorSpeed = 0;    ///< this frame's angular impulse
    double motorAccel = 50;   ///< angular impulse per frame while driving
    double maxSpeed = 50;     ///< of a driven wheel, in radians per second
    double angularVel = 1.4;  ///< of the chassis while it is tilted

    // Build.
    double distanceChassisPivot = 10;  ///< how far below the chassis's origin the wheels hang
    double posBackWheel = -65;
    double posFrontWheel = 40;
    double frequency = 3;  ///< of the springs
    double wheelsRadius = 16;
    int wheelsGroup = 1;
    Ref<DisplayObject> frontWheelArt;
    Ref<DisplayObject> backWheelArt;
    Ref<DisplayObject> particleArt;
    physics::Material material{0, 2, 2, 2, 0.01};
    physics::Material driverMaterial{0, 2, 2, 2.2, 0.01};
    physics::Material wheelsMaterial{0.15, 1, 2, 1, 2};
    Point posDriver;  ///< y counts upwards
    Point exhaustOffset{0, 55};

    // Camera.
    Point cameraCenterOffset{0.5, 0.7};
    double offsetXLimit = 0.4;  ///< the look-ahead at `offsetXLimitVelocity`, as a share of the screen's width
    double offsetXLimitVelocity = 250;
    double zoomLimit = 1.5;  ///< the zoom at `zoomLimitVelocity` is 2 less this
    double zoomLimitVelocity = 350;

    Signal<int> onControlStateChange_Sig;

protected:
    void addPhysics() override;
    void createMaterial() override { _material = material; }
    void createShape() override;
    void createFilter() override;
    void onDispose() override;

    /// Welds a driver to the chassis. The car does not call it itself, and leaves the driver behind when it ends.
    void _addDriver();

private:
    struct Axle {
        Weak<Wheel> wheel;
        Ref<physics::LineJoint> guide;
        Ref<physics::DistanceJoint> spring;
        Ref<physics::MotorJoint> brake;
    };

    std::array<Axle*, 2> axles() { return {&_front, &_back}; }
    Axle makeAxle(std::string wheelName, Ref<DisplayObject> wheelArt, double offsetX, double lean);
    void joinAxles();
    void drawWheels();
    void tuneSuspension();
    void setBrakes(bool on);
    void drive();
    void spin(Wheel* wheel) const;
    void tilt();
    void aimCamera();

    Axle _front;
    Axle _back;
    Weak<Driver> _driver;
    Ref<physics::WeldJoint> _seat;
    Weak<SceneSprite> _particle;
    Weak<Camera> _camera;
    Point _cameraTarget;
    Point _exhaustPosition;
    double _screenWidth;
    double _raceDamper = 25;
    double _heightDamper = 10;
    double _damper = 0.4;
    bool _launched = true;
    int _state = CTRL_STATE_NOT_DRIVING;
};

}  // namespace trx::racer
