/*
 * Chooses the length of the single physics step taken each frame. In fixed mode the step comes
 * from a target frame rate and the measured time is ignored. Under FRIM the measured time is
 * bounded, eased and scaled, and the solver's iterations grow with it. setStep() keeps the step
 * and the reported speed equal in both modes.
 */
#include "kelve/physics/FRIMPhysics.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/physics/Space.hpp"

#include <algorithm>

namespace trx {

namespace {
constexpr double stepAtSpeedOne = 0.05;
constexpr int maxFps = 60;
/// Simulated seconds per second of frame time under FRIM.
constexpr double timeFactor = 1.5;
/// The share of the way to the measured frame time that the eased one goes each frame.
constexpr double easing = 0.3;
}  // namespace

FRIMPhysics::FRIMPhysics(std::string name, int targetFps, double simSpeedAtMaxFps, double simSpeedAtMinFps)
    : PhysicsWorld(std::move(name)), _simSpeedAtMaxFps(simSpeedAtMaxFps), _simSpeedAtMinFps(simSpeedAtMinFps) {
    deriveDeltas();
    updateNonFrimTargetFps(targetFps);
}

void FRIMPhysics::update(double timeDelta) {
    if (!_useFRIM) return PhysicsWorld::update(timeStep);

    _targetTimeDelta = timeDelta > _longestTimeDelta ? _longestTimeDelta : std::max(timeDelta, _shortestTimeDelta);
    // From 1/60 towards 1/30 the first frame goes only to about 0.0217, so one slow frame does not
    // make the step jump.
    _easedTimeDelta += (_targetTimeDelta - _easedTimeDelta) * easing;
    _timeDelta = _easedTimeDelta;
    setStep(_easedTimeDelta * timeFactor);
    const int iterationsPerSecond = std::max(velocityIterationsPerSecond, positionIterationsPerSecond);
    // An eased time of 1/60 gives a step of 0.025 and 480 / 60 = 8 iterations; rounding up keeps
    // at least one for positive rates.
    space().step(timeStep, toInt32(std::ceil(iterationsPerSecond * _easedTimeDelta)));
}

void FRIMPhysics::updateNonFrimTargetFps(int fps) {
    // Rates below the minimum count as the minimum. For 45 this gives 15 of a range of 30, so a
    // speed of 0.75 and a step of 0.0375.
    const int aboveMinimum = std::max(fps, _minFPSAllowed) - _minFPSAllowed;
    const int range = std::max(maxFps - _minFPSAllowed, 1);
    _fixedStep = stepAtSpeedOne * (_simSpeedAtMinFps + (_simSpeedAtMaxFps - _simSpeedAtMinFps) * aboveMinimum / range);
    if (!_useFRIM) setStep(_fixedStep);
}

void FRIMPhysics::setUseFRIM(bool use) {
    _useFRIM = use;
    if (!use) setStep(_fixedStep);
}

void FRIMPhysics::setSimSpeedAtMaxFps(double speed) {
    _simSpeedAtMaxFps = speed;
    deriveDeltas();
}

void FRIMPhysics::setSimSpeedAtMinFps(double speed) {
    _simSpeedAtMinFps = speed;
    deriveDeltas();
}

void FRIMPhysics::setMinFPSAllowed(int fps) {
    _minFPSAllowed = fps;
    deriveDeltas();
}

void FRIMPhysics::deriveDeltas() {
    // With the default speeds and a target of 1/60, the bounds are 1/60 and 1/30. The speeds are
    // divisors and must not be 0.
    _shortestTimeDelta = _targetTimeDelta / _simSpeedAtMinFps;
    _longestTimeDelta = _targetTimeDelta / _simSpeedAtMaxFps;
    _fixedStep = stepAtSpeedOne * _simSpeedAtMaxFps;
}

}  // namespace trx
