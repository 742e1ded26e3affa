/*
 * Counts milliseconds from manual advances and from stretches of the system's steady clock, which
 * changes to the time of day do not move.
 */
#include "platform/runtime/Clock.hpp"

#include "platform/core/Singleton.hpp"

#include <chrono>

namespace trx {

namespace {
double steadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Clock& Clock::getInstance() {
    return singleton<Clock>();
}

double Clock::now() const {
    return _running ? _elapsed + (steadyMilliseconds() - _startedAt) : _elapsed;
}

void Clock::start() {
    stop();
    _virtual = false;
    _running = true;
    _startedAt = steadyMilliseconds();
}

void Clock::stop() {
    // Must come before the flag is cleared, or now() would leave out the running stretch.
    _elapsed = now();
    _running = false;
}

}  // namespace trx
