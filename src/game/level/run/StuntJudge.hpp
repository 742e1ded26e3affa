#pragma once

#include "game/gameSetup/combo/Combo.hpp"
#include "game/gameSetup/combo/RotationCombo.hpp"
#include "game/level/run/VehiclePose.hpp"

#include <string_view>

namespace trx {

/// Stunts of one family share a message on the screen.
enum class StuntFamily { Flip, Air, Wheel };

/// One paid step of a stunt, or one flip.
struct StuntPayment {
    StuntFamily family{};
    std::string_view name;
    int count = 0;  ///< steps so far, this one included
    int coins = 0;  ///< for this step
    int total = 0;  ///< for the stunt so far
    int turboCharge = 0;
};

/// Watches the wheels, and starts, feeds and ends the four combos.
class StuntJudge : public Owner {
public:
    StuntJudge();

    /// Once a frame.
    void update(const VehiclePose& pose);
    /// Forgets the stunts under way, without a signal.
    void abandonStunts() { _running = {}; }

    Signal<const StuntPayment&> paid;
    Signal<StuntFamily> ended;

private:
    /// Evens out a wheel's contact, so that a bump is no jump and a graze no landing.
    struct WheelContact {
        int confidence = 0;

        bool onGround(bool touches);
    };
    struct Running {
        bool frontWheel = false;
        bool rearWheel = false;
        bool air = false;
        bool rotation = false;
    };

    void listenTo(Combo& combo, StuntFamily family, std::string_view name, int turboCharge);
    void payFlip(int direction, int count, int coins, int total);

    WheelContact _front;
    WheelContact _rear;
    Running _running;
    WheelFrontCombo _frontWheelCombo;
    WheelBackCombo _rearWheelCombo;
    AirCombo _airCombo;
    RotationCombo _rotationCombo;
};

}  // namespace trx
