/*
 * Fades two arrows in and out according to how far the vehicle has turned while it is not on both
 * wheels. Both arrows share one pulse, but each keeps its own count of frames and its own level.
 * Being invisible until needed, they stay in place and only their alpha changes.
 */
#include "game/level/run/TiltHints.hpp"

#include "game/display/fx/math/MathGeometric.hpp"
#include "game/display/ui/Fitting.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr double halfTurn = 3.14;
constexpr double harmlessTilt = 0.3;  // radians
constexpr int patienceFrames = 10;
/// From the stage's bottom corners: beside the pedals, where no thumb covers them.
constexpr Point arrowInset{170, 65};

}  // namespace

void TiltHints::construct() {
    Sprite::construct();
    setTouchable(false);
    const Rectangle stage = Stage::getInstance().area();
    _brake.arrow = addArrow({arrowInset.x, stage.height - arrowInset.y});
    _brake.arrow->setScaleX(-1);
    _gas.arrow = addArrow({stage.width - arrowInset.x, stage.height - arrowInset.y});
}

Ref<DisplayObject> TiltHints::addArrow(Point center) {
    const auto arrow = addChild(imageOf("controls_arrow_help"));
    arrow->alignPivot();
    arrow->setPosition(center);
    arrow->setAlpha(0);
    return arrow;
}

void TiltHints::update(const VehiclePose& pose) {
    const double angle = MathGeometric::_angleNormalize2(pose.rotation);
    const bool grounded = pose.frontTouches && pose.rearTouches;
    const auto tiltedWithinHalfTurnFrom = [&](double start) {
        // The gas arrow needs an angle between 0.3 and 2.84, the brake arrow one between 3.44 and
        // 5.98, so both are never wanted at once.
        return !grounded && angle > start + harmlessTilt && angle < start + halfTurn - harmlessTilt;
    };
    _pulsePhase += 0.1;
    // The remainder keeps the sine from going negative, so the pulse swings between 0.5 and 1,
    // once in about 31 frames.
    const double pulse = 0.5 + 0.5 * std::sin(std::fmod(_pulsePhase, halfTurn));
    _brake.update(tiltedWithinHalfTurnFrom(halfTurn), pulse);  // nose up
    _gas.update(tiltedWithinHalfTurnFrom(0), pulse);
}

void TiltHints::Hint::update(bool needed, double pulse) {
    framesNeeded = needed ? framesNeeded + 1 : 0;
    // The eleventh needed frame in a row starts the rise, which takes 20 frames; fading takes 10.
    level = std::clamp(level + (framesNeeded > patienceFrames ? 0.05 : -0.1), 0.0, 1.0);
    arrow->setAlpha(level * pulse);
}

}  // namespace trx
