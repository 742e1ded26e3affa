/*
 * Moves a target point towards a place ahead of the followed object on each update, and sets the
 * camera's zoom from the object's speed. The camera is given the address of one of two members:
 * the lagging target in normal running, or the jolted copy during a shake. followSmoothly()
 * restores the first together with its easing, both at set-up and when a shake ends.
 */
#include "game/objects/vehicle/camera/CameraAnimator.hpp"

#include "platform/display/Stage.hpp"
#include "platform/scene/Camera.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr double lagClosedPerFrame = 0.3;
constexpr Point followEasing{0.1, 0.2};
constexpr double followZoomEasing = 0.1;

constexpr double smallestJolt = 15;
constexpr double joltSpread = 20;  // half of it each way
constexpr double largestZoomJolt = 0.1;
constexpr double fadeFrames = 20;

}  // namespace

CameraAnimator::CameraAnimator(std::string name)
    : SceneObject(std::move(name)), _screenWidth(Stage::getInstance().stageWidth()) {
    updateCallEnabled = false;
}

void CameraAnimator::setUpCamera(Camera* camera) {
    if (_camera) {
        _camera->clearTarget();
        _camera->reset();
    }
    _camera = camera;
    updateCallEnabled = camera != nullptr;
    if (!camera) return;

    followSmoothly();
    camera->allowZoom = true;
    camera->setZoom(speedZoom());
    camera->anchor = cameraCenterOffset();
    // The target jumps to its goal without the usual lag, and does so before the reset, so that
    // the run does not open with a pan.
    if (followed()) _target = goal();
    camera->reset();
}

void CameraAnimator::setShakingFrames(int frames) {
    _shakingFrames = frames;
    // Gives the camera a sensible point until the next update makes the first jolt.
    _shakeTarget = _target;
    if (!_camera) return;
    if (frames <= 0) return followSmoothly();
    // Without easing, so that every jolt shows at once.
    _camera->setTarget(this, &_shakeTarget);
    _camera->easing = {1, 1};
    _camera->zoomEasing = 1;
}

void CameraAnimator::update(double timeDelta) {
    SceneObject::update(timeDelta);
    if (!_camera) return;
    if (followed()) {
        const Point wanted = goal();
        // Only x lags here: a gap of 100 units shrinks to 70, then to 49. The height is copied,
        // which leaves its smoothing to the camera's easing.
        _target = {_target.x + (wanted.x - _target.x) * lagClosedPerFrame, wanted.y};
    }
    const double zoomJolt = _shakingFrames > 0 ? shake() : 0;
    _camera->setZoom((useConstantZoom ? constantZoom : speedZoom()) + zoomJolt);
}

double CameraAnimator::speedZoom() const {
    const double speed = followed() ? std::abs(followed()->objectVelocity().x) : 0;
    // With the default limits, a speed of 350 gives 0.75, and 700 or more gives 0.5.
    return 1 + std::min(speed, zoomLimitVelocity) * ((1 - zoomLimit) / zoomLimitVelocity);
}

Point CameraAnimator::goal() const {
    const double speed = std::max(-maxXVelocity, std::min(followed()->objectVelocity().x, maxXVelocity));
    // Dividing by the zoom keeps the look-ahead a constant share of the screen, since a smaller
    // zoom shows more of the world.
    const double lookAhead = speed * (maxXOffset / maxXVelocity) * _screenWidth / speedZoom();
    return followed()->objectPosition() + Point{lookAhead, 0};
}

void CameraAnimator::followSmoothly() {
    _camera->setTarget(this, &_target);
    _camera->easing = followEasing;
    _camera->zoomEasing = followZoomEasing;
}

double CameraAnimator::shake() {
    const auto jolt = [this] {
        // For random numbers from 0 to 1 the offset lies within 10 either way, and the added 15
        // makes every full jolt 15 to 25 units long.
        const double offset = (_random.nextRand() - 0.5) * joltSpread;
        return offset + (offset >= 0 ? smallestJolt : -smallestJolt);
    };
    // Full strength holds until 20 frames are left and then fades evenly, so 10 frames left give
    // 0.5.
    const double strength = std::min(_shakingFrames / fadeFrames, 1.0);
    _shakeTarget = _target + Point{jolt(), jolt()} * strength;
    const double zoomJolt = (_random.nextRand() * 2 - 1) * largestZoomJolt * strength;
    if (--_shakingFrames == 0) followSmoothly();
    return zoomJolt;
}

}  // namespace trx
