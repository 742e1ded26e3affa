/*
 * Moves numbers from start to end as advanceTime() is fed seconds. Setting up fills a Run with
 * tracks, timing and callbacks; begin() then reads the start values once the delay is over, and
 * finishRound() repeats or ends the tween. Any setter or callback may destroy the target or the
 * owner, so goesOn() is asked again before each further step.
 */
#include "platform/display/Tween.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/Animator.hpp"
#include "platform/display/Sprite3D.hpp"

#include <algorithm>

namespace trx {

namespace {

// Keeps the divisor above zero: a tween of 0 seconds is complete at its first step after the
// delay.
constexpr double shortestSeconds = 0.0001;

using Accessors = std::pair<std::function<double()>, std::function<void(double)>>;

template <class T>
Accessors accessors(DisplayObject* object, double (T::*get)() const, void (T::*set)(double)) {
    // Also null for a tween made on a plain Owner, which has no display object, so a Prop there
    // throws. The getter and setter keep this bare pointer and may run only while the target
    // lives.
    T* typed = dynamic_cast<T*>(object);
    if (!typed) throw ArgumentError("[Tween] the target does not have that property");
    return {[=] { return (typed->*get)(); }, [=](double value) { (typed->*set)(value); }};
}

Accessors accessorsOf(DisplayObject* object, Prop property) {
    using D = DisplayObject;
    switch (property) {
        case Prop::X: return accessors(object, &D::x, &D::setX);
        case Prop::Y: return accessors(object, &D::y, &D::setY);
        case Prop::Z: return accessors(object, &Sprite3D::z, &Sprite3D::setZ);
        case Prop::Alpha: return accessors(object, &D::alpha, &D::setAlpha);
        // One number stands for both axes, so the start value is taken from scaleX.
        case Prop::Scale: return accessors(object, &D::scaleX, &D::setScale);
        case Prop::ScaleX: return accessors(object, &D::scaleX, &D::setScaleX);
        case Prop::ScaleY: return accessors(object, &D::scaleY, &D::setScaleY);
        case Prop::Rotation: return accessors(object, &D::rotation, &D::setRotation);
        case Prop::RotationX: return accessors(object, &Sprite3D::rotationX, &Sprite3D::setRotationX);
        case Prop::RotationY: return accessors(object, &Sprite3D::rotationY, &Sprite3D::setRotationY);
        case Prop::SkewX: return accessors(object, &D::skewX, &D::setSkewX);
        case Prop::Width: return accessors(object, &D::width, &D::setWidth);
        // Leaves the switch for the last return, so that the function returns on every path.
        case Prop::Height: break;
    }
    return accessors(object, &D::height, &D::setHeight);
}

Tween& started(const Ref<Tween>& tween) {
    Animator::getInstance().add(tween);
    return *tween;
}

}  // namespace

Tween::Tween(DisplayObject* target, double seconds, Easing easing) {
    arm(target, seconds, easing);
    // Must come after arm(), which replaces the whole Run.
    _run.object = target;
}

Tween::Tween(Owner* target, double seconds, Easing easing) {
    arm(target, seconds, easing);
}

Tween& Tween::reset(DisplayObject* target, double seconds, Easing easing) {
    arm(target, seconds, easing);
    _run.object = target;
    return *this;
}

void Tween::arm(Owner* target, double seconds, Easing easing) {
    if (!target) throw ArgumentError("[Tween] the target is null");
    // Fields not named here fall back to their defaults, which drops old tracks and callbacks. The
    // target is its own owner until ownedBy() names another.
    _run = {.target = target->lifetime(),
            .owner = target->lifetime(),
            .seconds = std::max(shortestSeconds, seconds),
            .easing = easing};
}

Tween& Tween::to(Prop property, double end) {
    auto [get, set] = accessorsOf(_run.object, property);
    return to(std::move(get), std::move(set), end);
}

Tween& Tween::from(Prop property, double start) {
    to(property, start);
    // `start` sits in the track's end for now, and begin() swaps the two. With alpha found at 1,
    // from(Prop::Alpha, 0) runs from 0 to 1.
    _run.tracks.back().endsWhereFound = true;
    return *this;
}

Tween& Tween::to(double& field, double end) {
    // The field is captured by reference, so it must not die before the tween stops.
    return to([&field] { return field; }, [&field](double value) { field = value; }, end);
}

Tween& Tween::to(std::function<double()> get, std::function<void(double)> set, double end) {
    _run.tracks.push_back({.get = std::move(get), .set = std::move(set), .end = end});
    return *this;
}

Tween& Tween::ease(Easing easing) {
    _run.easing = easing;
    return *this;
}

Tween& Tween::delay(double seconds) {
    // The clock starts below zero: after delay(0.6), nothing happens until 0.6 seconds have been
    // added.
    _run.time = -seconds;
    return *this;
}

Tween& Tween::repeat(int count, bool reverse) {
    _run.rounds = count;
    _run.reverse = reverse;
    return *this;
}

Tween& Tween::ownedBy(const Owner* owner) {
    _run.owner = owner->lifetime();
    return *this;
}

Tween& Tween::onStart(Callback<> callback) {
    _run.onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback<> callback) {
    _run.onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    _run.onComplete = std::move(callback);
    return *this;
}

bool Tween::isFor(const Owner* target) const {
    return target && !disposed() && _run.target.alive() && _run.target == target->lifetime();
}

// Disposes the tween as soon as its target or owner is gone, so asking is also what ends it.
bool Tween::goesOn() {
    if (!_run.target.alive() || !_run.owner.alive()) dispose();
    return !disposed();
}

void Tween::advanceTime(double seconds) {
    if (!goesOn() || seconds <= 0) return;
    _run.time += seconds;
    if (_run.time <= 0) return;
    if (!_run.started) begin();

    const double progress = std::min(_run.time / _run.seconds, 1.0);
    // Rounds count from 0, so the odd ones run backwards: in round 1, a progress of 0.25 gives
    // 0.75.
    const double along = _run.reverse && _run.round % 2 == 1 ? 1 - progress : progress;
    const double eased = _run.easing(along);
    for (const Track& track : _run.tracks) {
        // At the far end the exact value is set, free of rounding and of an easing that does not
        // quite reach 1.
        if (goesOn()) track.set(along == 1 ? track.end : track.start + (track.end - track.start) * eased);
    }
    if (goesOn()) _run.onUpdate();
    if (goesOn() && progress == 1) finishRound();
}

void Tween::begin() {
    _run.started = true;
    // Runs before the values are read, so the callback can still place the target.
    _run.onStart();
    if (!goesOn()) return;
    for (Track& track : _run.tracks) {
        track.start = track.get();
        if (track.endsWhereFound) std::swap(track.start, track.end);
    }
}

void Tween::finishRound() {
    // The count is at least 1 here, so with 0 rounds it does not match and the tween goes on. With
    // 3, the third finish ends it.
    if (++_run.round != _run.rounds) {
        // Time left over counts towards the next round: 0.45 seconds into a round of 0.4 leaves
        // 0.05.
        _run.time = std::fmod(_run.time, _run.seconds);
        return;
    }
    // Comes first, so isFor() is already false when the callback runs.
    dispose();
    _run.onComplete();
}

Tween& tween(DisplayObject* target, double seconds) {
    return started(make<Tween>(target, seconds));
}

Tween& tween(Owner* target, double seconds) {
    return started(make<Tween>(target, seconds));
}

Tween& delayCall(double seconds, Callback<> callback) {
    // A tween without tracks serves as a timer. Its target is the animator, so removeTweens() on
    // the caller's object does not stop it; ownedBy() can tie it to that object.
    return tween(&Animator::getInstance(), seconds).onComplete(std::move(callback));
}

void removeTweens(const Owner* target) {
    Animator::getInstance().removeTweens(target);
}

}  // namespace trx
