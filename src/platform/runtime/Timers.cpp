/*
 * Keeps the pending calls in an unordered list and, once in each timer phase of the FrameLoop,
 * fires those that the Clock has reached. A pass first notes the ids that are due and then looks
 * each one up again, because a callback may start or cancel timers and so change the list
 * meanwhile.
 */
#include "platform/runtime/Timers.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/FrameLoop.hpp"

#include <algorithm>

namespace trx {

namespace {
/// In milliseconds. Sixty sixtieths of a second must count as a second, however their sum is rounded.
constexpr double tolerance = 1e-4;
}  // namespace

Timers& Timers::getInstance() {
    return singleton<Timers>();
}

Timers::Timers() {
    FrameLoop::getInstance().on(FrameLoop::Phase::Timers).add(this, &Timers::fireDue);
}

TimerId Timers::after(double milliseconds, Callback<> callback) {
    return start(milliseconds, false, std::move(callback));
}

TimerId Timers::every(double milliseconds, Callback<> callback) {
    return start(milliseconds, true, std::move(callback));
}

void Timers::cancel(TimerId id) {
    std::erase_if(_timers, [id](const Timer& timer) { return timer.id == id; });
}

bool Timers::running(TimerId id) const {
    const auto timer = std::ranges::find(_timers, id, &Timer::id);
    // A timer whose callback has lost its owner stays listed until the next fireDue.
    return timer != _timers.end() && timer->callback;
}

TimerId Timers::start(double milliseconds, bool repeats, Callback<> callback) {
    _timers.push_back(
        {++_lastId, Clock::getInstance().now() + milliseconds, milliseconds, repeats, std::move(callback)});
    return _lastId;
}

void Timers::fireDue() {
    const double now = Clock::getInstance().now();
    std::erase_if(_timers, [](const Timer& timer) { return !timer.callback; });
    _due.clear();
    for (const Timer& timer : _timers) {
        if (timer.due <= now + tolerance) _due.emplace_back(timer.due, timer.id);
    }
    // Equal times fall back on the id, so the timer started first fires first.
    std::ranges::sort(_due);
    for (const auto& [due, id] : _due) fire(id, now);
}

void Timers::fire(TimerId id, double now) {
    const auto timer = std::ranges::find(_timers, id, &Timer::id);
    if (timer == _timers.end()) return;  // cancelled by an earlier one of this frame

    // A copy, since the erasure below, or the callback itself, may invalidate `timer`.
    const Callback<> callback = timer->callback;
    if (timer->repeats) {
        timer->due += timer->interval;
        // With an interval of 100 and due at 1000, a frame at 1030 leaves 1100, while one at 1350
        // gives 1450.
        if (timer->due <= now) timer->due = now + timer->interval;
    } else {
        _timers.erase(timer);
    }
    guarded(callback);
}

}  // namespace trx
