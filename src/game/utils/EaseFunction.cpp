/*
 * Computes easing curves as pure functions of the time t out of d, scaled by the change c and
 * offset by b. Most first reduce t: u runs from 0 to 1, w = u - 1 from -1 to 0 for the "out"
 * forms, and v from 0 to 2 for the "in-out" forms, whose halves meet at v = 1 with half the
 * change. d is a divisor and must not be 0. normalizeEase() runs any of the four-parameter curves
 * over a range.
 */
#include "game/utils/EaseFunction.hpp"

#include "platform/core/Numbers.hpp"

#include <cmath>

namespace trx {
namespace {

constexpr double halfPi = pi / 2;

/// The undamped oscillation of the elastic curves. An amplitude too small to reach the change becomes the change.
double swing(double time, double change, double amplitude, double period) {
    // asin() needs a ratio within -1 to 1, hence the test. Either shift makes the wave start at
    // -change for time 0, which the elastic curves rely on to meet their ends.
    const bool reaches = amplitude != 0 && amplitude >= std::abs(change);
    const double shift = reaches ? period / (2 * pi) * std::asin(change / amplitude) : period / 4;
    return (reaches ? amplitude : change) * std::sin((time - shift) * (2 * pi) / period);
}

}  // namespace

double EaseFunction::normalizeEase(Curve easeFunction, double min, double max, double current, double total) {
    if (current > total) return max;
    // Linear from 10 to 20 at 5 of 20: 0.25 * 10 + 10 = 12.5. min may be the larger one, for a
    // falling value.
    return easeFunction(current, 0, 1, total) * (max - min) + min;
}

double EaseFunction::easeLinear(double t, double b, double c, double d) {
    return c * (t / d) + b;
}

double EaseFunction::easeInSine(double t, double b, double c, double d) {
    // The cosine falls from 1 to 0, so the sum climbs from b to b + c.
    return -c * std::cos(t / d * halfPi) + c + b;
}

double EaseFunction::easeOutSine(double t, double b, double c, double d) {
    return c * std::sin(t / d * halfPi) + b;
}

double EaseFunction::easeInOutSine(double t, double b, double c, double d) {
    return -c / 2 * (std::cos(pi * (t / d)) - 1) + b;
}

double EaseFunction::easeInQuad(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u + b;
}

double EaseFunction::easeOutQuad(double t, double b, double c, double d) {
    const double u = t / d;
    // Halfway, u = 0.5 gives 0.75 of the change.
    return -c * u * (u - 2) + b;
}

double EaseFunction::easeInOutQuad(double t, double b, double c, double d) {
    const double v = t / (d / 2);
    if (v < 1) return c / 2 * v * v + b;
    // At v = 1 the bracket is -1, which gives c / 2 as the first half does; at v = 2 it is -2,
    // which gives c.
    return -c / 2 * ((v - 1) * (v - 3) - 1) + b;
}

double EaseFunction::easeInCubic(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * u + b;
}

double EaseFunction::easeOutCubic(double t, double b, double c, double d) {
    const double w = t / d - 1;
    // The "in" curve turned about: w = -1 gives 0 and w = 0 gives c. Halfway it is 1 - 0.125 =
    // 0.875 of the change.
    return c * (w * w * w + 1) + b;
}

double EaseFunction::easeInOutCubic(double t, double b, double c, double d) {
    const double v = t / (d / 2);
    if (v < 1) return c / 2 * v * v * v + b;
    const double w = v - 2;
    return c / 2 * (w * w * w + 2) + b;
}

double EaseFunction::easeInQuart(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * u * u + b;
}

double EaseFunction::easeOutQuart(double t, double b, double c, double d) {
    const double w = t / d - 1;
    // An even power loses the sign of w, so the curve is 1 - w^4, where the odd powers use 1 + w^3
    // or 1 + w^5.
    return -c * (w * w * w * w - 1) + b;
}

double EaseFunction::easeInOutQuart(double t, double b, double c, double d) {
    const double v = t / (d / 2);
    if (v < 1) return c / 2 * v * v * v * v + b;
    const double w = v - 2;
    // At w = -1 the bracket is -1, so this half also starts from c / 2.
    return -c / 2 * (w * w * w * w - 2) + b;
}

double EaseFunction::easeInQuint(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * u * u * u + b;
}

double EaseFunction::easeOutQuint(double t, double b, double c, double d) {
    const double w = t / d - 1;
    return c * (w * w * w * w * w + 1) + b;
}

double EaseFunction::easeInOutQuint(double t, double b, double c, double d) {
    const double v = t / (d / 2);
    if (v < 1) return c / 2 * v * v * v * v * v + b;
    const double w = v - 2;
    return c / 2 * (w * w * w * w * w + 2) + b;
}

double EaseFunction::easeInExpo(double t, double b, double c, double d) {
    // The power is still 2^-10 at t = 0, about 0.001 of the change, so the start is returned
    // exactly.
    return t == 0 ? b : c * std::exp2(10 * (t / d - 1)) + b;
}

double EaseFunction::easeOutExpo(double t, double b, double c, double d) {
    // The formula would stop at about 0.999 of the change.
    return t == d ? b + c : c * (1 - std::exp2(-10 * (t / d))) + b;
}

double EaseFunction::easeInOutExpo(double t, double b, double c, double d) {
    // Neither half reaches its outer end exactly, so both ends are returned directly.
    if (t == 0) return b;
    if (t == d) return b + c;
    const double v = t / (d / 2);
    if (v < 1) return c / 2 * std::exp2(10 * (v - 1)) + b;
    return c / 2 * (2 - std::exp2(-10 * (v - 1))) + b;
}

double EaseFunction::easeInCircular(double t, double b, double c, double d) {
    const double u = t / d;
    // A quarter circle. Past d the root's argument is negative and the result is not a number.
    return -c * (std::sqrt(1 - u * u) - 1) + b;
}

double EaseFunction::easeOutCircular(double t, double b, double c, double d) {
    const double w = t / d - 1;
    // Here it is a t below 0 that makes the root's argument negative.
    return c * std::sqrt(1 - w * w) + b;
}

double EaseFunction::easeInOutCircular(double t, double b, double c, double d) {
    const double v = t / (d / 2);
    if (v < 1) return -c / 2 * (std::sqrt(1 - v * v) - 1) + b;
    const double w = v - 2;
    return c / 2 * (std::sqrt(1 - w * w) + 1) + b;
}

double EaseFunction::easeInBounce(double t, double b, double c, double d) {
    // The "out" bounce played backwards and taken from the whole change.
    return c - easeOutBounce(d - t, 0, c, d) + b;
}

double EaseFunction::easeOutBounce(double t, double b, double c, double d) {
    const double u = t / d;
    // A parabola with its lowest point at `apex`. 7.5625 is 2.75 squared, so the first arc reaches
    // the full change at u = 1 / 2.75. The next dips to 0.75 and is back at 1 after another 0.5 /
    // 2.75, since 0.5 * 0.5 = 0.25; each later arc closes in the same way.
    const auto arc = [&](double apex, double height) { return c * (7.5625 * (u - apex) * (u - apex) + height) + b; };
    if (u < 1 / 2.75) return arc(0, 0);
    if (u < 2 / 2.75) return arc(1.5 / 2.75, 0.75);
    if (u < 2.5 / 2.75) return arc(2.25 / 2.75, 0.9375);
    return arc(2.625 / 2.75, 0.984375);
}

double EaseFunction::easeInOutBounce(double t, double b, double c, double d) {
    // Each half plays a whole bounce at double speed and half height.
    if (t < d / 2) return easeInBounce(2 * t, 0, c, d) * 0.5 + b;
    return easeOutBounce(2 * t - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

double EaseFunction::easeInBack(double t, double b, double c, double d, double s) {
    const double u = t / d;
    // Negative while u < s / (s + 1), about 0.63 for the default s, so the value first backs away
    // from b.
    return c * u * u * ((s + 1) * u - s) + b;
}

double EaseFunction::easeOutBack(double t, double b, double c, double d, double s) {
    // Passes the target and returns to it, by about 10% of the change with the default s.
    const double w = t / d - 1;
    return c * (w * w * ((s + 1) * w + s) + 1) + b;
}

double EaseFunction::easeInOutBack(double t, double b, double c, double d, double s) {
    // Each half covers only half the change, so s is raised to keep the overshoot: the default
    // becomes about 2.59, which overshoots by 20% of a half, again 10% of the whole.
    s *= 1.525;
    const double v = t / (d / 2);
    if (v < 1) return c / 2 * (v * v * ((s + 1) * v - s)) + b;
    const double w = v - 2;
    return c / 2 * (w * w * ((s + 1) * w + s) + 2) + b;
}

double EaseFunction::easeInElastic(double t, double b, double c, double d, double a, double p) {
    const double u = t / d;
    if (t == 0) return b;
    if (u == 1) return b + c;
    // The swing grows by 2^10 over the run. At u = 1 it would be -c, and the minus sign turns that
    // into the full change.
    return -(std::exp2(10 * (u - 1)) * swing((u - 1) * d, c, a, p != 0 ? p : d * 0.3)) + b;
}

double EaseFunction::easeOutElastic(double t, double b, double c, double d, double a, double p) {
    const double u = t / d;
    if (t == 0) return b;
    if (u == 1) return b + c;
    // The swing dies away around the target. Without a given period it takes 0.3 of d, a little
    // over three swings.
    return std::exp2(-10 * u) * swing(u * d, c, a, p != 0 ? p : d * 0.3) + c + b;
}

double EaseFunction::easeInOutElastic(double t, double b, double c, double d, double a, double p) {
    const double v = t / (d / 2);
    if (t == 0) return b;
    if (v == 2) return b + c;
    // Timed from the middle, where the wave is -c: the first half then gives c / 2 and the second
    // -c / 2 + c, so they meet.
    const double wave = swing((v - 1) * d, c, a, p != 0 ? p : d * (0.3 * 1.5));
    if (v < 1) return -0.5 * (std::exp2(10 * (v - 1)) * wave) + b;
    return std::exp2(-10 * (v - 1)) * wave * 0.5 + c + b;
}

double EaseFunction::CUSTOM_OUT_BACK_QUADRATIC(double t, double b, double c, double d) {
    const double u = t / d;
    const double square = u * u;
    // The factors add up to 1, so u = 1 gives b + c, and the slope there is 0. The peak, about
    // 1.39 of the change, comes at u = 0.43.
    return b + c * (-2 * square * square + 10 * square * u - 15 * square + 8 * u);
}

}  // namespace trx
