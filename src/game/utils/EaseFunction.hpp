#pragma once

namespace trx {

/// Easing curves that shape a value by distance. Each runs from `b` at t = 0 to `b + c` at t = d.
class EaseFunction {
public:
    using Curve = double (*)(double t, double b, double c, double d);

    /// Maps a curve onto [min, max]. Beyond `total` it stays at max; below 0 it is not clamped.
    static double normalizeEase(Curve easeFunction, double min, double max, double current, double total);

    static double easeLinear(double t, double b, double c, double d);

    static double easeInSine(double t, double b, double c, double d);
    static double easeOutSine(double t, double b, double c, double d);
    static double easeInOutSine(double t, double b, double c, double d);

    static double easeInQuad(double t, double b, double c, double d);
    static double easeOutQuad(double t, double b, double c, double d);
    static double easeInOutQuad(double t, double b, double c, double d);

    static double easeInCubic(double t, double b, double c, double d);
    static double easeOutCubic(double t, double b, double c, double d);
    static double easeInOutCubic(double t, double b, double c, double d);

    static double easeInQuart(double t, double b, double c, double d);
    static double easeOutQuart(double t, double b, double c, double d);
    static double easeInOutQuart(double t, double b, double c, double d);

    static double easeInQuint(double t, double b, double c, double d);
    static double easeOutQuint(double t, double b, double c, double d);
    static double easeInOutQuint(double t, double b, double c, double d);

    static double easeInExpo(double t, double b, double c, double d);
    static double easeOutExpo(double t, double b, double c, double d);
    static double easeInOutExpo(double t, double b, double c, double d);

    static double easeInCircular(double t, double b, double c, double d);
    static double easeOutCircular(double t, double b, double c, double d);
    static double easeInOutCircular(double t, double b, double c, double d);

    static double easeInBounce(double t, double b, double c, double d);
    static double easeOutBounce(double t, double b, double c, double d);
    static double easeInOutBounce(double t, double b, double c, double d);

    /// `s` is the overshoot. The forms without it are overloads, so that they can serve as a Curve.
    static double easeInBack(double t, double b, double c, double d, double s);
    static double easeOutBack(double t, double b, double c, double d, double s);
    static double easeInOutBack(double t, double b, double c, double d, double s);
    static double easeInBack(double t, double b, double c, double d) { return easeInBack(t, b, c, d, overshoot); }
    static double easeOutBack(double t, double b, double c, double d) { return easeOutBack(t, b, c, d, overshoot); }
    static double easeInOutBack(double t, double b, double c, double d) { return easeInOutBack(t, b, c, d, overshoot); }

    /// `a` is the amplitude and `p` the period; 0 leaves either to the curve.
    static double easeInElastic(double t, double b, double c, double d, double a, double p);
    static double easeOutElastic(double t, double b, double c, double d, double a, double p);
    static double easeInOutElastic(double t, double b, double c, double d, double a, double p);
    static double easeInElastic(double t, double b, double c, double d) { return easeInElastic(t, b, c, d, 0, 0); }
    static double easeOutElastic(double t, double b, double c, double d) { return easeOutElastic(t, b, c, d, 0, 0); }
    static double easeInOutElastic(double t, double b, double c, double d) {
        return easeInOutElastic(t, b, c, d, 0, 0);
    }

    /// Starts steeply, overshoots by about 39% and settles.
    static double CUSTOM_OUT_BACK_QUADRATIC(double t, double b, double c, double d);

private:
    static constexpr double overshoot = 1.70158;
};

}  // namespace trx
