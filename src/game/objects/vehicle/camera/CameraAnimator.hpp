#pragma once

#include "game/objects/vehicle/camera/ICameraFollowObject.hpp"
#include "kelve/utils/FastRandom.hpp"
#include "platform/scene/SceneObject.hpp"

namespace trx {

class Camera;

/// Steers a camera during a run: it looks ahead of the followed object and zooms out with its speed, and it can shake.
/// All smoothing is per frame. Add it to the scene after the object that it follows.
class CameraAnimator : public SceneObject {
public:
    explicit CameraAnimator(std::string name);

    /// Follows an Object that is an ICameraFollowObject, for as long as it lasts. Link it before setUpCamera().
    template <class Followed>
    void linkFollowObject(const Followed& followed) {
        _followedLifetime = followed.lifetime();
        _followed = &followed;
    }
    /// Takes the camera over and stands it on the target at once; null lets go of the present one.
    void setUpCamera(Camera* camera);
    /// Starts a shake of that many frames; 0 or less ends one.
    void setShakingFrames(int frames);

    void update(double timeDelta) override;

    /// Where the target is shown, as fractions of the screen.
    static constexpr Point cameraCenterOffset() { return {0.4, 0.6}; }

    double maxXOffset = 0.25;   ///< the look-ahead at `maxXVelocity`, as a share of the screen's width
    double maxXVelocity = 400;  ///< units a second
    double zoomLimit = 1.5;     ///< from `zoomLimitVelocity` on, the zoom is 2 less this
    double zoomLimitVelocity = 700;
    bool useConstantZoom = false;
    double constantZoom = 1;

private:
    const ICameraFollowObject* followed() const { return _followedLifetime.alive() ? _followed : nullptr; }
    double speedZoom() const;
    /// Where the target wants to be: ahead of the followed object, which must exist.
    Point goal() const;
    void followSmoothly();
    /// Jolts the shake's target, and returns the zoom's jolt.
    double shake();

    Weak<Camera> _camera;
    const ICameraFollowObject* _followed = nullptr;
    Lifetime _followedLifetime;
    double _screenWidth;
    Point _target;
    Point _shakeTarget;
    int _shakingFrames = 0;
    FastRandom _random{12345};
};

}  // namespace trx
