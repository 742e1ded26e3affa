/*
 * Holds the easing curves as plain functions and finds them by name in a fixed table. easeOut and
 * easeOutBack are their easeIn partners turned about the middle of the curve.
 */
#include "platform/display/Easing.hpp"

#include "platform/core/Numbers.hpp"

#include <cmath>
#include <utility>

namespace trx {

double linear(double t) {
    return t;
}

double easeIn(double t) {
    return t * t * t;
}

double easeOut(double t) {
    return 1 - easeIn(1 - t);
}

double easeInOut(double t) {
    // Each half is a whole curve at double speed and half height, and they meet at 0.5. For t =
    // 0.25 this is easeIn(0.5) / 2 = 0.0625.
    return t < 0.5 ? easeIn(2 * t) / 2 : 0.5 + easeOut(2 * t - 1) / 2;
}

double easeInBack(double t) {
    constexpr double overshoot = 1.70158;  // backs off by a tenth
    // Negative until t reaches about 0.63, where the bracket changes sign.
    return t * t * ((overshoot + 1) * t - overshoot);
}

double easeOutBack(double t) {
    return 1 - easeInBack(1 - t);
}

double easeOutElastic(double t) {
    constexpr double period = 0.3;
    // The formula alone would end at about 1.0005, so the end is pinned to exactly 1.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period);
}

Easing easingNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> easings[] = {
        {"linear", linear},
        {"easeIn", easeIn},
        {"easeOut", easeOut},
        {"easeInOut", easeInOut},
        {"easeInBack", easeInBack},
        {"easeOutBack", easeOutBack},
        {"easeOutElastic", easeOutElastic},
    };
    for (const auto& [known, easing] : easings) {
        if (known == name) return easing;
    }
    return nullptr;
}

}  // namespace trx
