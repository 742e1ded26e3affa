/*
 * Turns a number into positions for six digit drums and a suffix drum, either at once or as a
 * timed roll. Both ways go through remember(), which clamps and shortens the value, and then split
 * its whole part by repeated division by ten. Each drum keeps the start and end of its own roll,
 * while the clock's ticks reach advanceTime(), which applies one shared eased progress until
 * stop() takes the listener off. The drums must have been made by construct() before a value is
 * set.
 */
#include "game/display/numbers/AnimatedNumberDisplay.hpp"

#include "game/display/numbers/VerticalTwistNumberDisplay.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Animator.hpp"

#include <algorithm>

namespace trx {
namespace {

constexpr int thousandsGap = 5;
constexpr int digitSpacing = -3;
constexpr double extraSecondsPerRoot = 0.01;

/// A quadratic start and a fifth-power landing.
double counterEasing(double t) {
    // Both halves give 0.5 at t = 0.5, so the drums do not jump where the formula changes.
    return t < 0.5 ? 2 * t * t : 0.5 * (std::pow(2 * t - 2, 5) + 1) + 0.5;
}

}  // namespace

AnimatedNumberDisplay::AnimatedNumberDisplay(Ref<TextureAtlas> atlas, int registration)
    : NumberRow(wheelCount, registration), _atlas(std::move(atlas)), _clock(&Animator::getInstance()) {
    if (!_atlas) throw ArgumentError("AnimatedNumberDisplay - atlas is null");
    setTransitionFunc(counterEasing);
}

void AnimatedNumberDisplay::construct() {
    NumberRow::construct();
    for (Wheel& wheel : _digits) addWheel(wheel, 0);
    addWheel(_suffix, positionOf(Suffix::None));
    _maxSize = {_digits[0].view->width() * wheelCount, _digits[0].view->height()};
    layOut();
    setValue(0);
}

void AnimatedNumberDisplay::setValue(double value) {
    // The value compared is the one asked for, before clamping. During a roll the same value still
    // goes through, which snaps the drums to their goal.
    if (value == _lastAskedFor && !_animating) return;
    const auto [shown, suffix] = remember(value);
    _suffix.jumpTo(positionOf(suffix));
    _suffix.view->setTo(_suffix.current);

    // A fraction turns the units drum, and carries on to the next for as long as the drums stand at 9.
    int digits = toInt32(shown);
    double carried = suffix == Suffix::None ? shown - digits : 0;
    for (Wheel& wheel : _digits) {
        // 1299.5 puts the drums, from the units up, at 9.5, 9.5, 2.5 and 1: the 2 takes the carry
        // and ends it.
        wheel.jumpTo(digits == 0 ? 0 : digits % 10 + carried);
        wheel.view->setTo(wheel.current);
        if (digits % 10 != 9) carried = 0;
        digits /= 10;
    }
    _value = shown;
    _rolledValue.jumpTo(shown);
    stop();
}

void AnimatedNumberDisplay::animateValue(double value, double duration) {
    const auto [shown, suffix] = remember(value);
    _suffix.aimAt(positionOf(suffix));
    _rolledValue.aimAt(shown);
    int turns = toInt32(shown);
    for (Wheel& wheel : _digits) {
        // Each drum aims at the whole quotient, not at one digit: for 1234 the units go to 1234,
        // the tens to 123, the hundreds to 12. Lower drums therefore spin faster, and all arrive
        // together.
        wheel.aimAt(turns);
        turns /= 10;
    }

    const double difference = std::abs(_rolledValue.end - _rolledValue.start);
    _duration = duration;
    // The difference is between shortened values. From 0 to 9000 the root is about 95, which adds
    // some 0.95 seconds.
    if (scaleDurationOnBigDifference && difference > scaleFrom)
        _duration += std::sqrt(difference) * extraSecondsPerRoot;
    _elapsed = 0;
    _animating = true;
    if (_clock) _clock->advanced.add(this, &AnimatedNumberDisplay::advanceTime);
}

void AnimatedNumberDisplay::advanceTime(double seconds) {
    if (!_animating) return;
    _elapsed += seconds;
    // A duration of 0 arrives on the first step, so the division below is not reached with it.
    const bool arrived = _elapsed >= _duration;
    const double progress = arrived ? 1 : _easing(_elapsed / _duration);

    _rolledValue.advance(progress);
    for (Wheel& wheel : _digits) {
        // The last step sets current to exactly end, so this comparison of doubles is reliable.
        if (wheel.current == wheel.end) continue;
        wheel.advance(progress);
        wheel.view->setTo(std::fmod(wheel.current, 10));
    }
    if (_suffix.current != _suffix.end) {
        _suffix.advance(progress);
        // Without the zero, the blank at 10 rolls on to the suffix at 11; with it, a 0 would roll
        // in after the blank.
        _suffix.view->setTo(_suffix.current, false);
    }
    if (arrived) stop();
}

void AnimatedNumberDisplay::setTransition(std::string name) {
    const Easing easing = easingNamed(name);
    if (!easing) throw ArgumentError("Invalid transiton: " + name);
    _easing = easing;
    _transitionName = std::move(name);
}

void AnimatedNumberDisplay::setTransitionFunc(Easing easing) {
    _easing = easing;
    _transitionName = "custom";
}

void AnimatedNumberDisplay::setDefaultJuggler(Animator* clock) {
    // The drums stay where they are and the roll still counts as animating, so a later setValue()
    // is not skipped.
    if (_clock) _clock->advanced.remove(this);
    _clock = clock;
}

void AnimatedNumberDisplay::setUseUpperCaseForShortNum(bool upperCase) {
    _useUpperCase = upperCase;
    _suffix.view->setUseUpperCase(upperCase);
}

NumberRow::Shortened AnimatedNumberDisplay::remember(double value) {
    _lastAskedFor = value;
    // Zero, negatives and NaN all fail the comparison and become 0.
    return shorten(value > 0 ? std::min(value, maxNum()) : 0);
}

int AnimatedNumberDisplay::positionOf(Suffix suffix) {
    if (suffix == Suffix::Mega) return VerticalTwistNumberDisplay::megaPosition;
    return suffix == Suffix::Kilo ? VerticalTwistNumberDisplay::kiloPosition
                                  : VerticalTwistNumberDisplay::blankPosition;
}

void AnimatedNumberDisplay::addWheel(Wheel& wheel, int position) {
    wheel.jumpTo(position);
    wheel.view = addChild(make<VerticalTwistNumberDisplay>(_atlas));
    wheel.view->setTo(position);
    wheel.view->setPivot(half(wheel.view->width()), half(wheel.view->height()));
    wheel.view->setY(wheel.view->pivotY());
}

void AnimatedNumberDisplay::layOut() {
    const double pivot = _digits[0].view->pivotX();
    const double width = _digits[0].view->width();
    if (registration == TOP_RIGHT || registration == CENTER) {
        // The loop steps left before it places a drum, units first. With drums 20 wide and
        // TOP_RIGHT, x starts at 10 and the units are centred on -10, so they end at 0.
        double x = pivot + (registration == CENTER ? half(width * wheelCount) : 0);
        for (Wheel& wheel : _digits) wheel.view->setX(x -= width);
        return;
    }
    for (int fromLeft = 0; fromLeft < wheelCount; ++fromLeft) {
        const int groupsBefore = fromLeft / 3;
        // Drums are stored from the units up, hence the reversed index. With a width of 20 and a
        // pivot of 10, the fourth from the left lies at 10 + 3 * 17 + 5 = 66.
        _digits[wheelCount - 1 - fromLeft].view->setX(pivot + fromLeft * (width + digitSpacing) +
                                                      groupsBefore * thousandsGap);
    }
    _suffix.view->setX(_digits[0].view->x() + _suffix.view->width() + thousandsGap + digitSpacing);
}

void AnimatedNumberDisplay::stop() {
    _animating = false;
    if (_clock) _clock->advanced.remove(this);
}

}  // namespace trx
