/*
 * Moves one scroll position as a state machine. hold(), drag() and release() follow a finger,
 * moveTo() starts a timed move, and advance() carries on whichever motion runs by itself. _target
 * is kept between 0 and _maximum, while _position may lie beyond an end until a spring brings it
 * back.
 */
#include "platform/ui/ScrollAxis.hpp"

#include "platform/display/Easing.hpp"

#include <algorithm>
#include <cmath>

namespace trx::ui {

namespace {
constexpr double overscrollGrip = 0.35;  // the share of the finger's way that the content follows beyond an end
constexpr double springRate = 20;        // of the critically damped spring, per second: it settles in about 0.4 s
constexpr double flickSpeed = 150;       // a release faster than this turns the page however short the drag was
constexpr double restSpeed = 8;
constexpr double restDistance = 0.3;
}  // namespace

double ScrollAxis::clamped(double position) const {
    return std::clamp(position, 0.0, _maximum);
}

void ScrollAxis::setMaximum(double maximum) {
    _maximum = std::max(0.0, maximum);
    _target = clamped(_target);
    // A held or moving axis keeps its position, which would otherwise jump.
    if (_motion == Motion::Rest) _position = clamped(_position);
}

double ScrollAxis::throwRemaining() const {
    return _motion == Motion::Coast || _motion == Motion::Spring ? std::abs(_target - _position) : 0;
}

void ScrollAxis::moveTo(double position, double seconds) {
    _target = clamped(position);
    _origin = _position;
    _seconds = seconds;
    _elapsed = 0;
    _motion = Motion::Timed;
    if (seconds <= 0 || std::abs(_target - _position) < 1e-6) finish();
}

void ScrollAxis::hold() {
    _target = clamped(_position);
    // Undoes the resistance, so that catching the content beyond an end does not shift it: at -7
    // the origin becomes -20, and drag(0) gives -7 again.
    _origin = _target + (_position - _target) / overscrollGrip;
    _motion = Motion::Held;
}

void ScrollAxis::drag(double distance) {
    if (_maximum <= 0) return;
    _target = clamped(_origin + distance);
    // With a maximum of 100 and an origin of 90, a drag of 30 reaches 120 and shows 100 + 20 *
    // 0.35 = 107.
    _position = _target + (_origin + distance - _target) * overscrollGrip;
}

void ScrollAxis::release(double speed, double coastSeconds, double pageSize) {
    const bool inRange = _position == clamped(_position);
    // Beyond an end the finger's speed is dropped, and the spring starts from a standstill.
    _speed = inRange && _maximum > 0 ? speed : 0;
    _seconds = coastSeconds;
    if (pageSize > 0) return springTo(pageFor(pageSize));
    if (!inRange) return springTo(_position);
    // Where the coast would end if it ran down fully: 1000 points a second with a time constant of
    // 0.5 s go 500 points.
    _target = clamped(_position + _speed * _seconds);
    _motion = std::abs(_speed) > restSpeed ? Motion::Coast : Motion::Rest;
}

double ScrollAxis::pageFor(double pageSize) const {
    double page = std::round((_position + _speed * _seconds) / pageSize);
    // With pages of 300, a flick at 200 from 330 goes on to page 2, at 600, even if rounding gives
    // page 1.
    if (_speed > flickSpeed) page = std::max(page, std::ceil(_position / pageSize));
    if (_speed < -flickSpeed) page = std::min(page, std::floor(_position / pageSize));
    return page * pageSize;
}

void ScrollAxis::springTo(double target) {
    _target = clamped(target);
    _motion = Motion::Spring;
    if (_position == _target && _speed == 0) finish();
}

void ScrollAxis::advance(double seconds) {
    if (_motion == Motion::Coast) {
        coast(seconds);
    } else if (_motion == Motion::Spring) {
        spring(seconds);
    } else if (_motion == Motion::Timed) {
        _elapsed += seconds;
        if (_elapsed >= _seconds) return finish();
        _position = _origin + (_target - _origin) * easeOut(_elapsed / _seconds);
    }
}

void ScrollAxis::coast(double seconds) {
    const double kept = std::exp(-seconds / _seconds);
    // The exact integral of the decaying speed, so the frame rate does not alter the way covered.
    _position += _speed * _seconds * (1 - kept);
    _speed *= kept;
    if (_position != clamped(_position)) {
        // The speed left over carries into the spring, so the content overshoots and returns.
        springTo(_position);  // bounces off the end
    } else if (std::abs(_speed) < restSpeed) {
        // Rests where it is; finish() would jump to _target.
        _motion = Motion::Rest;
    }
}

void ScrollAxis::spring(double seconds) {
    // The closed form, so that the path is the same at any frame rate.
    const double offset = _position - _target;
    const double slope = _speed + springRate * offset;
    const double kept = std::exp(-springRate * seconds);
    _position = _target + (offset + slope * seconds) * kept;
    // The derivative of the position above; it needs the slope taken from the old speed.
    _speed = (_speed - springRate * slope * seconds) * kept;
    if (std::abs(_position - _target) < restDistance && std::abs(_speed) < restSpeed) finish();
}

void ScrollAxis::finish() {
    // After a coast, _target may differ from the resting place, so an axis at rest is not moved.
    if (_motion != Motion::Rest) _position = _target;
    _motion = Motion::Rest;
}

}  // namespace trx::ui
