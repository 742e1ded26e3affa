/*
 * Runs callbacks after a delay by keeping them sorted by deadline on a clock that advances only
 * while something waits. Elements move between the waiting and the spare list by splicing, so
 * their addresses stay the same and can identify a call.
 */
#include "game/display/fx/TimeOutManager.hpp"

#include "kelve/utils/logger/Logger.hpp"

#include <algorithm>

namespace trx {

TimeOutManager::TimeOutManager(int size, int sizeAdd) : _spare(std::max(size, 0)), _growth(std::max(sizeAdd, 1)) {}

const TimeOutElement& TimeOutManager::_addTimeOut(int delay, Callback<> callBack) {
    if (_spare.empty()) _spare.resize(_growth);
    const auto element = _spare.begin();
    *element = {_clock + delay, std::move(callBack)};
    // Stopping at the first deadline that is equal or later keeps the list sorted and puts the
    // newest of equals in front.
    const auto notEarlier = [&](const TimeOutElement& other) { return other._totalDelay >= element->_totalDelay; };
    _waiting.splice(std::ranges::find_if(_waiting, notEarlier), _spare, element);
    return *element;
}

void TimeOutManager::recycle(std::list<TimeOutElement>::iterator element) {
    *element = {};
    _spare.splice(_spare.begin(), _waiting, element);
}

void TimeOutManager::_removeTimeOut(const TimeOutElement& element) {
    const auto found = std::ranges::find_if(_waiting, [&](const TimeOutElement& other) { return &other == &element; });
    if (found != _waiting.end()) recycle(found);
}

void TimeOutManager::_update() {
    if (_waiting.empty()) return;
    ++_clock;
    // Added at clock 10 with delay 2, a call is due at 12 and runs when the clock reaches 13, in
    // the third update.
    while (!_waiting.empty() && _waiting.front()._totalDelay < _clock) {
        // The callback is moved out and its element recycled before the call, so the callback may
        // itself add or remove timeouts. One it adds with delay 0 is due at the present clock and
        // waits for the next update.
        const Callback<> callBack = std::move(_waiting.front()._callBack);
        recycle(_waiting.begin());
        callBack();
    }
}

void TimeOutManager::_clear() {
    while (!_waiting.empty()) recycle(_waiting.begin());
    _clock = 0;
}

void TimeOutManager::_showSort() const {
    Logger::log("=======");
    for (const TimeOutElement& element : _waiting) Logger::log(element._totalDelay);
}

}  // namespace trx
