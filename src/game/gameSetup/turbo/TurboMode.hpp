#pragma once

#include "platform/core/Signal.hpp"

namespace trx {

/// The turbo meter: it charges, waits full until it is fired, runs for a fixed time and starts again from nothing.
class TurboMode {
public:
    static constexpr int ACTIVE_TIME_TOTAL = 300;  ///< frames
    static constexpr int BONUS_NEED = 2500;

    /// Charge that is offered while the meter is full or running is lost.
    void _addBonus(double bonus);
    /// Fires the turbo, if it is ready.
    void _active();
    /// Counts one frame of a running turbo.
    void _update();
    void dispose();

    /// What a gauge shows, 0 to 1: the time left while the turbo runs, else the charge.
    double level() const;

    double _currentBonus = 0;
    bool _isReadyToUse = false;
    bool _isActivated = false;
    int _currentTimeLeft = 0;

    Signal<> SIGNAL_TURBO_READY;
    Signal<> SIGNAL_TURBO_START;
    Signal<> SIGNAL_TURBO_END;
};

}  // namespace trx
