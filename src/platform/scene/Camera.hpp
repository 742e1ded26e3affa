#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

#include <optional>

namespace trx {

enum class ParallaxMode {
    TopLeft,  ///< an object at parallax 0 keeps its position as an offset from the view's corner
    Depth,    ///< an object at parallax 0 is infinitely far away, and so stays at the camera's position
};

/// What a scene is seen through. Until it is set up or given a target, world and stage coincide.
class Camera : public Object {
public:
    /// `viewSize` is in stage points.
    explicit Camera(Point viewSize);

    /// Stands on `start` at once, as far as the bounds allow.
    void setUp(Point start, std::optional<Rectangle> bounds = {}, ParallaxMode mode = ParallaxMode::Depth);

    /// Follows a point that `owner` keeps at that address and changes in place, for as long as the owner lasts.
    void setTarget(const Owner* owner, const Point* target);
    /// Follows a fixed point, which may be set anew every frame.
    void setTarget(Point target);
    void clearTarget();
    /// Jumps to the target and to the zoom asked for.
    void reset();
    /// One frame of easing. The scene calls it after it has updated its objects.
    void update();

    /// The world point that is shown at the anchor.
    Point position() const { return _position; }
    /// The zoom in effect; above 1 magnifies.
    double zoom() const { return _zoom; }
    /// The zoom to ease towards. It counts only while `allowZoom` is set.
    void setZoom(double zoom);

    Point worldToStage(Point world) const { return (world - _corner) * _zoom; }
    Point stageToWorld(Point stage) const { return _corner + stage / _zoom; }
    /// The part of the world that is in view.
    Rectangle visibleArea() const { return {_corner.x, _corner.y, _viewSize.x / _zoom, _viewSize.y / _zoom}; }
    /// Where in the world to draw an object with these parallax factors.
    Point withParallax(Point position, Point parallax) const;

    /// The share of the way to the target that is covered each frame; 1 is at once.
    Point easing{0.25, 0.1};
    double zoomEasing = 0.05;
    bool allowZoom = false;
    /// Where the target is shown, as fractions of the view's width and height.
    Point anchor{0.5, 0.5};
    /// The view never shows anything outside these.
    std::optional<Rectangle> bounds;
    ParallaxMode parallaxMode = ParallaxMode::TopLeft;

    /// Sent when the camera has moved outside update().
    Signal<> jumped;

private:
    const Point* target() const { return _targetOwner.alive() ? _target : nullptr; }
    void placeView();

    Point _viewSize;
    const Point* _target = nullptr;
    Lifetime _targetOwner;
    Point _ownTarget;
    Point _focus;  ///< eases towards the target, regardless of the bounds
    Point _position;
    Point _corner;
    double _zoom = 1;
    double _wantedZoom = 1;
};

}  // namespace trx
