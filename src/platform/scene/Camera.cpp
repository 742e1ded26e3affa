/*
 * Works out which part of the world is in view. A focus point chases the target without regard to
 * the bounds, and placeView() derives the corner and the position from it, which the coordinate
 * conversions then use. A new target, zoom, anchor or set of bounds therefore shows only after the
 * next update() or reset().
 */
#include "platform/scene/Camera.hpp"

#include <algorithm>

namespace trx {
namespace {

// placeView() divides by the zoom, so it has to stay above zero.
constexpr double smallestZoom = 0.001;

/// Keeps a stretch within a range; one that is too long for it is centred.
double keepWithin(double start, double length, double rangeStart, double rangeLength) {
    // A view of 800 in a range of 600 that starts at 0 begins at -100.
    if (length >= rangeLength) return rangeStart + (rangeLength - length) / 2;
    return std::clamp(start, rangeStart, rangeStart + (rangeLength - length));
}

}  // namespace

Camera::Camera(Point viewSize) : _viewSize(viewSize), _focus(viewSize / 2), _position(_focus) {}

void Camera::setUp(Point start, std::optional<Rectangle> newBounds, ParallaxMode mode) {
    bounds = newBounds;
    parallaxMode = mode;
    setTarget(start);
    reset();
}

void Camera::setTarget(const Owner* owner, const Point* target) {
    _targetOwner = owner->lifetime();
    _target = target;
}

void Camera::setTarget(Point target) {
    _ownTarget = target;
    setTarget(this, &_ownTarget);
}

void Camera::clearTarget() {
    _target = nullptr;
}

void Camera::reset() {
    if (target()) _focus = *target();
    _zoom = allowZoom ? _wantedZoom : 1;
    placeView();
    jumped.dispatch();
}

void Camera::update() {
    // With an easing of 0.25 and a target at 100, a focus at 0 moves to 25, then to 43.75.
    if (const Point* goal = target()) _focus += {(goal->x - _focus.x) * easing.x, (goal->y - _focus.y) * easing.y};
    _zoom = allowZoom ? _zoom + (_wantedZoom - _zoom) * zoomEasing : 1;
    placeView();
}

void Camera::setZoom(double zoom) {
    _wantedZoom = zoom > smallestZoom ? zoom : smallestZoom;
}

Point Camera::withParallax(Point position, Point parallax) const {
    const Point drift = parallaxMode == ParallaxMode::Depth ? _position - position : _corner;
    return {position.x + drift.x * (1 - parallax.x), position.y + drift.y * (1 - parallax.y)};
}

void Camera::placeView() {
    const Point size = _viewSize / _zoom;
    const Point toAnchor{size.x * anchor.x, size.y * anchor.y};
    _corner = _focus - toAnchor;
    if (bounds) {
        _corner = {keepWithin(_corner.x, size.x, bounds->x, bounds->width),
                   keepWithin(_corner.y, size.y, bounds->y, bounds->height)};
    }
    // Taken from the bounded corner, so it parts from the focus where the bounds hold the view
    // back.
    _position = _corner + toAnchor;
}

}  // namespace trx
