#pragma once

#include "platform/core/Callback.hpp"

#include <list>

namespace trx {

struct TimeOutElement {
    /// The deadline on its manager's clock.
    int _totalDelay = -1;
    Callback<> _callBack;
};

/// Calls that wait a number of frames. One of delay d is made in the (d + 1)th update after it was asked for; among
/// those due together, the newest comes first.
class TimeOutManager {
public:
    /// Elements are pooled: `size` at first, and `sizeAdd` more whenever they run out.
    TimeOutManager(int size, int sizeAdd);

    /// The element stands for this call until it is made or removed.
    const TimeOutElement& _addTimeOut(int delay, Callback<> callBack);
    void _removeTimeOut(const TimeOutElement& element);
    void _update();
    void _clear();
    /// Writes the deadlines to the debug log.
    void _showSort() const;

private:
    using PoolTimeElement = std::list<TimeOutElement>;

    void recycle(std::list<TimeOutElement>::iterator element);

    std::list<TimeOutElement> _waiting;  // earliest first
    PoolTimeElement _spare;
    std::size_t _growth;
    int _clock = 0;
};

}  // namespace trx
