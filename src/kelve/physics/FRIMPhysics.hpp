#pragma once

#include "platform/scene/PhysicsWorld.hpp"

namespace trx {

/// A scene's physics world. It takes one step a frame: a fixed one that suits a target frame rate or, with FRIM
/// (frame-rate-independent movement), one that follows the measured frame time.
class FRIMPhysics : public PhysicsWorld {
public:
    explicit FRIMPhysics(std::string name, int targetFps = 60, double simSpeedAtMaxFps = 0.5,
                         double simSpeedAtMinFps = 1);

    void update(double timeDelta) override;
    /// Sets the fixed step: 0.025 for 60 frames a second, 1/24 for 40, 0.05 for 30 or fewer.
    void updateNonFrimTargetFps(int fps);

    bool useFRIM() const { return _useFRIM; }
    /// Switching it off puts the fixed step back at once.
    void setUseFRIM(bool use);

    using PhysicsWorld::setGravity;
    void setGravity(double x, double y) { setGravity({x, y}); }

    /// Simulated seconds per frame, in either mode.
    double currentSimSpeed() const { return _currentSimSpeed; }

    // None of these changes the present step.
    double simSpeedAtMaxFps() const { return _simSpeedAtMaxFps; }
    void setSimSpeedAtMaxFps(double speed);
    double simSpeedAtMinFps() const { return _simSpeedAtMinFps; }
    void setSimSpeedAtMinFps(double speed);
    int minFPSAllowed() const { return _minFPSAllowed; }
    void setMinFPSAllowed(int fps);

    /// Under FRIM, per second of frame time. The solver has one count for both, and takes the greater.
    int velocityIterationsPerSecond = 480;
    int positionIterationsPerSecond = 480;

private:
    void deriveDeltas();
    void setStep(double seconds) { timeStep = _currentSimSpeed = seconds; }

    bool _useFRIM = false;
    double _simSpeedAtMaxFps;
    double _simSpeedAtMinFps;
    int _minFPSAllowed = 30;
    double _fixedStep = 0;
    double _currentSimSpeed = 0;

    // Frame times, in seconds.
    double _targetTimeDelta = 1.0 / 60;
    double _easedTimeDelta = 1.0 / 60;
    double _shortestTimeDelta = 0;
    double _longestTimeDelta = 0;
};

}  // namespace trx
