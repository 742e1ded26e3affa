/*
 * Turns the wheel contacts and rotation of each frame into payments and endings of stunts.
 * Contacts are smoothed first, then decide which combos should run, and each combo is started, fed
 * or ended to match. The combos report through their own signals, which the constructor translates
 * into the two public ones.
 */
#include "game/level/run/StuntJudge.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr int airStepCharge = 20;
constexpr int wheelStepCharge = 10;
constexpr int flipCharge = 500;

template <class AnyCombo, class... Feed>
void runCombo(AnyCombo& combo, bool& running, bool wanted, Feed... feed) {
    // Starting and ending happen only when the wish changes. A combo gets its first update in the
    // frame that starts it, and none in the frame that ends it.
    if (wanted && !running) combo._startCombo();
    if (!wanted && running) combo._endCombo();
    running = wanted;
    if (running) combo._updateCombo(feed...);
}

}  // namespace

bool StuntJudge::WheelContact::onGround(bool touches) {
    constexpr int certain = 8;
    // From 0 a wheel needs five touching frames to count as grounded, since 4 is not above 4. From
    // 8 it needs four frames without contact to lose the ground.
    confidence = std::clamp(confidence + (touches ? 1 : -1), 0, certain);
    return confidence > certain / 2;
}

StuntJudge::StuntJudge() {
    listenTo(_airCombo, StuntFamily::Air, "AIR", airStepCharge);
    listenTo(_rearWheelCombo, StuntFamily::Wheel, "rear wheelie", wheelStepCharge);
    listenTo(_frontWheelCombo, StuntFamily::Wheel, "front wheel", wheelStepCharge);
    // The start signal carries no running total, so the first flip's coins serve as both.
    _rotationCombo.SIGNAL_START.add(this, [this](int way, int count, int coins) { payFlip(way, count, coins, coins); });
    _rotationCombo.SIGNAL_UPDATE.add(this, &StuntJudge::payFlip);
    _rotationCombo.SIGNAL_END.add(this, [this] { ended.dispatch(StuntFamily::Flip); });
}

void StuntJudge::listenTo(Combo& combo, StuntFamily family, std::string_view name, int turboCharge) {
    const auto pay = [=, this](int count, int coins, int total) {
        paid.dispatch({family, name, count, coins, total, turboCharge});
    };
    combo.SIGNAL_START.add(this, [pay](int count, int coins) { pay(count, coins, coins); });
    combo.SIGNAL_UPDATE.add(this, pay);
    combo.SIGNAL_END.add(this, [this, family] { ended.dispatch(family); });
}

void StuntJudge::payFlip(int direction, int count, int coins, int total) {
    const std::string_view name = direction == RotationCombo::BACK_FLIP ? "back flip" : "front flip";
    paid.dispatch({StuntFamily::Flip, name, count, coins, total, flipCharge});
}

void StuntJudge::update(const VehiclePose& pose) {
    const bool front = _front.onGround(pose.frontTouches);
    const bool rear = _rear.onGround(pose.rearTouches);
    // A broken vehicle wants no combo, so whatever runs is ended with its signal.
    const bool whole = !pose.broken;
    const bool airborne = !front && !rear;
    const bool stillTurning = _running.rotation && !(front && rear);  // a flip may be finished on one wheel

    runCombo(_frontWheelCombo, _running.frontWheel, whole && front && !rear);
    runCombo(_rearWheelCombo, _running.rearWheel, whole && rear && !front);
    runCombo(_airCombo, _running.air, whole && airborne);
    runCombo(_rotationCombo, _running.rotation, whole && (airborne || stillTurning), pose.rotation);
}

}  // namespace trx
