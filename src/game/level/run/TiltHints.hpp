#pragma once

#include "game/level/run/VehiclePose.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

/// The beginner's arrows: one pulses by the pedal that would bring a tilted vehicle level again.
class TiltHints : public Sprite {
public:
    /// Once a frame.
    void update(const VehiclePose& pose);

protected:
    void construct() override;

private:
    struct Hint {
        Ref<DisplayObject> arrow;
        int framesNeeded = 0;
        double level = 0;

        void update(bool needed, double pulse);
    };

    Ref<DisplayObject> addArrow(Point center);

    Hint _brake;
    Hint _gas;
    double _pulsePhase = 0;
};

}  // namespace trx
