#pragma once

#include "platform/core/Callback.hpp"

#include <cstdint>
#include <vector>

namespace trx {

/// Never 0, so 0 can stand for no timer.
using TimerId = std::uint32_t;

/// Calls on the Clock, made in the frame's timer phase, earliest first. A timer ends with its callback's owner.
/// One that is started by another's callback waits for the next frame at least.
class Timers : public Owner {
public:
    static Timers& getInstance();

    Timers();

    TimerId after(double milliseconds, Callback<> callback);
    /// At most one call a frame: missed beats are not made up for.
    TimerId every(double milliseconds, Callback<> callback);
    /// For results that must not arrive inside their request.
    TimerId nextTurn(Callback<> callback) { return after(0, std::move(callback)); }

    /// Does nothing for a timer that has ended.
    void cancel(TimerId id);
    bool running(TimerId id) const;

private:
    struct Timer {
        TimerId id;
        double due;
        double interval;
        bool repeats;
        Callback<> callback;
    };

    TimerId start(double milliseconds, bool repeats, Callback<> callback);
    void fireDue();
    void fire(TimerId id, double now);

    std::vector<Timer> _timers;
    std::vector<std::pair<double, TimerId>> _due;  // kept between frames for its capacity
    TimerId _lastId = 0;
};

}  // namespace trx
