/*
 * Appends each text to one string and, once over the limit, cuts the oldest by its recorded
 * length.
 */
#include "kelve/utils/logger/StringQueue.hpp"

namespace trx {

void StringQueue::addString(std::string_view text) {
    _joined += text;
    _lengths.push_back(text.size());
    if (_lengths.size() <= _maxQueueSize) return;
    _joined.erase(0, _lengths.front());
    _lengths.pop_front();
}

}  // namespace trx
