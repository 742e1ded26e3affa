/*
 * Builds a chassis with two wheels hung from it by joints, then turns each frame's input into
 * wheel impulses, chassis tilt and a camera target. addPhysics() needs the chassis body first,
 * then makes wheels and joints, sets the joints' limits and only then puts them in the space. An
 * axle is empty before that, so the setters and onDispose() check for null. update() aims the
 * camera before it applies input, so the view follows the speed that the frame began with.
 */
#include "kelve/objects/racer/vehicle/Car.hpp"

#include "kelve/objects/racer/vehicle/Driver.hpp"
#include "kelve/objects/racer/vehicle/Wheel.hpp"
#include "kelve/utils/RenderUtils.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/physics/Space.hpp"
#include "platform/scene/InputActions.hpp"
#include "platform/scene/PhysicsWorld.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>

namespace trx::racer {

namespace {

/// Of the chassis, in the frame that its shapes are drawn in.
constexpr Point chassisOrigin{85, 50};
/// How far a wheel's guide leans towards the car's middle, per unit of its length.
constexpr double guideLean = 0.1;
constexpr Color wheelColor = 0x0000FF;

// These fields are handed out for direct writing. Those read only while the wheels are built, such
// as `frequency` and `wheelsRadius`, do not alter a car that is already in a scene.
constexpr std::pair<std::string_view, double Car::*> plainNumbers[] = {
    {"motorSpeed", &Car::motorSpeed},
    {"motorAccel", &Car::motorAccel},
    {"maxSpeed", &Car::maxSpeed},
    {"angularVel", &Car::angularVel},
    {"distanceChassisPivot", &Car::distanceChassisPivot},
    {"posBackWheel", &Car::posBackWheel},
    {"posFrontWheel", &Car::posFrontWheel},
    {"frequency", &Car::frequency},
    {"wheelsRadius", &Car::wheelsRadius},
    {"offsetXLimit", &Car::offsetXLimit},
    {"offsetXLimitVelocity", &Car::offsetXLimitVelocity},
    {"zoomLimit", &Car::zoomLimit},
    {"zoomLimitVelocity", &Car::zoomLimitVelocity},
};

// Keeps the sign: with a limit of 50, -70 becomes -50. The limit itself must not be negative.
double limited(double value, double limit) {
    return std::max(-limit, std::min(value, limit));
}

}  // namespace

// The screen width is read once, so a later change of the stage's size does not alter the
// look-ahead.
Car::Car(std::string name, PhysicsObjectParams params)
    : PhysicsObject(std::move(name), std::move(params)), _screenWidth(Stage::getInstance().stageWidth()) {}

NamedMembers::Member Car::member(std::string_view name) {
    for (const auto& [fieldName, number] : plainNumbers) {
        if (name == fieldName) return field(this->*number);
    }
    // The three dampers go through their setters because the joints hold copies of them. Writing
    // the field alone would leave the suspension as it was.
    if (name == "raceDamper") return Number{[this] { return _raceDamper; }, std::bind_front(&Car::setRaceDamper, this)};
    if (name == "heightDamper")
        return Number{[this] { return _heightDamper; }, std::bind_front(&Car::setHeightDamper, this)};
    if (name == "damper") return Number{[this] { return _damper; }, std::bind_front(&Car::setDamper, this)};
    return {};
}

void Car::createShape() {
    using physics::Shape;
    physics::Material hoodMaterial;
    hoodMaterial.density /= 2;
    body()->addShape(Shape::rectangle({0, 50, 150, 10}));  // floor
    body()->addShape(Shape::rectangle({0, 30, 8, 20}));    // rear post
    body()->addShape(Shape::polygon({{100, 0}, {125, 0}, {150, 30}, {150, 50}, {100, 50}}, hoodMaterial));
    // Moves the drawing's point (85, 50) to the body's origin. The floor then spans x from -85 to
    // 65 and y from 0 to 10, so with the default build the wheel hubs lie on its lower edge.
    body()->translateShapes(-chassisOrigin);
}

void Car::createFilter() {
    const VehicleCollisions& collisions = VehicleCollisions::getInstance();
    body()->setShapeFilters({collisions.CHASSIS_GROUP, collisions.CHASSIS_MASK});
}

void Car::addPhysics() {
    PhysicsObject::addPhysics();
    _front = makeAxle("front wheel", frontWheelArt, posFrontWheel, -guideLean);
    _back = makeAxle("back wheel", backWheelArt, posBackWheel, guideLean);
    // Must come before joinAxles(): the guides are made with a provisional upper limit of 0, and
    // the springs with both limits 0.
    tuneSuspension();
    joinAxles();
    if (particleArt) _particle = scene()->add(make<SceneSprite>("particle", SceneSpriteParams{.view = particleArt}));
    drawWheels();
    updateCallEnabled = true;
}

Car::Axle Car::makeAxle(std::string wheelName, Ref<DisplayObject> wheelArt, double offsetX, double lean) {
    const Point anchor{offsetX, distanceChassisPivot};
    const Point hub = position() + anchor;
    const auto wheel = make<Wheel>(
        std::move(wheelName),
        PhysicsObjectParams{.view = wheelArt, .x = hub.x, .y = hub.y, .radius = wheelsRadius, .group = wheelsGroup});
    wheel->material = wheelsMaterial;
    // The wheel enters the scene before the joints are made, since they need its body.
    physics::Body& wheelBody = *scene()->add(wheel)->body();

    // tuneSuspension() sets the remaining limits.
    Axle axle{
        .wheel = wheel,
        .guide = make<physics::LineJoint>(*body(), wheelBody, anchor, Point{}, Point{lean, 1}, distanceChassisPivot, 0),
        .spring = make<physics::DistanceJoint>(*body(), wheelBody, anchor, Point{}, 0, 0),
        .brake = make<physics::MotorJoint>(world()->space().world(), wheelBody),
    };
    // By default the wheel overlaps the chassis floor, so contact between the two would fight the
    // suspension.
    axle.guide->collideBodies = false;
    // Not being stiff makes this joint a spring, which pulls softly towards its limits instead of
    // enforcing them.
    axle.spring->settings = {.stiff = false, .frequency = frequency};
    return axle;
}

void Car::joinAxles() {
    physics::Space* space = &world()->space();
    for (Axle* axle : axles()) axle->guide->setSpace(space);
    for (Axle* axle : axles()) axle->spring->setSpace(space);
    for (Axle* axle : {&_back, &_front}) axle->brake->setSpace(space);
}

void Car::drawWheels() {
    const Ref<Texture> disc = RenderUtils::getCircleTexture(toInt32(wheelsRadius), {.fillColor = wheelColor});
    for (Axle* axle : axles()) {
        const auto image = make<Image>(disc);
        image->alignPivot();
        axle->wheel->setView(image);
    }
}

// Needs the chassis body and a scene. The seat's y is negated because `posDriver` counts upwards:
// (10, 30) becomes (10, -30). The driver starts at the seat's place in the world, so the weld has
// no gap to close.
void Car::_addDriver() {
    const Point seat{posDriver.x, -posDriver.y};
    const Point start = body()->localToWorld(seat);
    const auto driver = make<Driver>("driver", PhysicsObjectParams{.x = start.x, .y = start.y});
    driver->material = driverMaterial;
    _driver = scene()->add(driver);
    _seat = make<physics::WeldJoint>(*body(), *driver->body(), seat, Point{});
    _seat->setSpace(&world()->space());
}

void Car::onDispose() {
    // The joints go before the wheels that they hold. An axle that was never built has a null
    // wheel and is passed over.
    for (Axle* axle : axles()) {
        axle->guide.disposeAndReset();
        axle->spring.disposeAndReset();
        axle->brake.disposeAndReset();
        if (axle->wheel) axle->wheel->dispose();
    }
    _seat.disposeAndReset();
    // The camera holds a pointer to `_cameraTarget`, so it must let go before the car ends.
    linkCamera(nullptr);
    onControlStateChange_Sig.removeAll();
    if (_particle) _particle->dispose();
    PhysicsObject::onDispose();
}

void Car::update(double timeDelta) {
    PhysicsObject::update(timeDelta);
    if (_camera) aimCamera();
    if (_launched) {
        drive();
        tilt();
    }
    if (_particle) _particle->setPosition({x() - _width, y() + _height});
    if (_camera) _exhaustPosition = _camera->stageToWorld((view() ? view() : &art())->localToGlobal(exhaustOffset));
}

void Car::drive() {
    const InputActions& input = InputActions::getInstance();
    const bool forward = input.isDoing("up");
    const bool backward = input.isDoing("down");
    // With both actions held, "up" wins, here and in the state below.
    motorSpeed = forward ? motorAccel : backward ? -motorAccel : 0;
    setState(forward ? CTRL_STATE_DRIVE_RIGHT : backward ? CTRL_STATE_DRIVE_LEFT : CTRL_STATE_NOT_DRIVING);

    // Without drive input the brakes are released and the wheels roll freely. The other path
    // leaves the brakes as they are.
    if (motorSpeed == 0) return setBrakes(false);
    if (frontWheelDriveEnabled) spin(_front.wheel);
    if (backWheelDriveEnabled) spin(_back.wheel);
}

void Car::spin(Wheel* wheel) const {
    if (!wheel) return;
    physics::Body& wheelBody = *wheel->body();
    wheelBody.applyAngularImpulse(motorSpeed);
    // Limiting after the impulse bounds the speed in both directions, and also slows a driven
    // wheel that a slope has spun beyond `maxSpeed`.
    wheelBody.setAngularVelocity(limited(wheelBody.angularVelocity(), maxSpeed));
}

void Car::tilt() {
    const InputActions& input = InputActions::getInstance();
    // The speed is set, not added to, so holding the action does not build it up. With both held,
    // "right" is written last and wins.
    if (input.isDoing("left")) body()->setAngularVelocity(-angularVel);
    if (input.isDoing("right")) body()->setAngularVelocity(angularVel);
}

// At a speed of 100 the defaults look 100 * 0.4 / 250 = 0.16 of the screen's width ahead and zoom
// to 1 - 100 * 0.5 / 350, about 0.86. The look-ahead takes the sign of the speed, the zoom only
// its size. Both velocity limits are divisors and must not be 0.
void Car::aimCamera() {
    const double speed = body() ? body()->velocity().x : 0;
    const double lookAhead =
        limited(speed, offsetXLimitVelocity) * (offsetXLimit / offsetXLimitVelocity) * _screenWidth;
    _camera->setZoom(1 + std::min(std::abs(speed), zoomLimitVelocity) * (1 - zoomLimit) / zoomLimitVelocity);
    _cameraTarget = {x() + lookAhead, y()};
}

void Car::linkCamera(Camera* camera) {
    if (_camera) {
        _camera->clearTarget();
        _camera->reset();
    }
    _camera = camera;
    if (!camera) return;
    camera->setTarget(this, &_cameraTarget);
    camera->allowZoom = true;
    camera->easing = {0.1, 0.2};
    camera->zoomEasing = 0.1;
    camera->anchor = cameraCenterOffset;
    // Fills in the target before reset(), which would otherwise run with a point from before the
    // link.
    aimCamera();
    camera->reset();
}

void Car::setPosition(double x, double y) {
    // The car is levelled first because the wheel offsets below are not rotated. For (200, 100)
    // the defaults put the front wheel at (240, 110) and the back one at (135, 110).
    setRotation(0);
    if (body()) body()->setAngularVelocity(0);
    setPosition({x, y});
    for (const auto& [wheel, offsetX] : {std::pair{frontWheel(), posFrontWheel}, {backWheel(), posBackWheel}}) {
        if (!wheel) continue;
        wheel->setPosition({x + offsetX, y + distanceChassisPivot});
        wheel->body()->setAngularVelocity(0);
    }
}

void Car::setCollisionConstants(std::uint32_t chassisGroup, std::uint32_t chassisMask, std::uint32_t wheelsGroup,
                                std::uint32_t wheelsMask) {
    // Changes only bodies that exist and stores nothing. A car built later takes its filters from
    // VehicleCollisions.
    if (body()) body()->setShapeFilters({chassisGroup, chassisMask});
    for (Axle* axle : axles()) {
        if (axle->wheel) axle->wheel->body()->setShapeFilters({wheelsGroup, wheelsMask});
    }
}

void Car::setLaunched(bool launched) {
    _launched = launched;
    setBrakes(launched);
    // drive() no longer runs to reset this once the car is not launched.
    if (!launched) motorSpeed = 0;
}

void Car::setBrakes(bool on) {
    for (Axle* axle : axles()) {
        if (axle->brake) axle->brake->active = on;
    }
}

void Car::setState(int state) {
    // Dispatches on a change only, with the new state already stored for listeners that read it.
    if (std::exchange(_state, state) != state) onControlStateChange_Sig.dispatch(state);
}

void Car::setRaceDamper(double travel) {
    _raceDamper = travel;
    tuneSuspension();
}

void Car::setHeightDamper(double rest) {
    _heightDamper = rest;
    tuneSuspension();
}

void Car::setDamper(double damping) {
    _damper = damping;
    tuneSuspension();
}

// With the defaults the guide stops at 10 + 10 = 20, where the spring's range of 20 to 35 begins.
// The spring therefore pushes a compressed wheel outwards until the guide holds it. Axles without
// joints are skipped, so the setters may run before the build.
void Car::tuneSuspension() {
    for (Axle* axle : axles()) {
        if (!axle->spring) continue;
        axle->guide->jointMax = axle->spring->jointMin = distanceChassisPivot + _heightDamper;
        axle->spring->jointMax = distanceChassisPivot + _raceDamper;
        axle->spring->settings.damping = _damper;
    }
}

}  // namespace trx::racer
