#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

/// What a FuelTank needs of the display that shows it.
class FuelGauge : public Sprite {
public:
    /// The fuel as a share of the tank's volume; above 1 if the volume has been lowered.
    virtual void showFuel(double share) = 0;
    /// Called in every frame in which driving burns fuel.
    virtual void showFastConsume() = 0;
};

}  // namespace trx
