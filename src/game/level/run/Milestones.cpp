/*
 * Keeps the furthest distance of a run and signals when it passes the next milestone or the stored
 * best; falling back changes nothing.
 */
#include "game/level/run/Milestones.hpp"

#include "platform/core/Numbers.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trx {

// Both milestones are looked up in _list, so it must stay declared before them.
Milestones::Milestones(std::vector<RecordDef> list, double storedBest)
    : _list(std::move(list)), _storedBest(storedBest), _first(_getNextRecord(0)), _next(_getNextRecord(storedBest)) {}

void Milestones::reach(int distance) {
    _furthest = std::max(_furthest, distance);
    if (_furthest > _next) {
        // _next moves on before the signal goes out, so listeners that call next() already get the
        // following milestone.
        const int milestone = std::exchange(_next, _getNextRecord(_furthest));
        passed.dispatch(milestone, _getCurrencyRecord(milestone));
    }
    if (!_recordAnnounced && _storedBest != 0 && _furthest > _storedBest && _furthest > _first) {
        _recordAnnounced = true;
        recordBeaten.dispatch();
    }
}

double Milestones::best() const {
    return std::max<double>(_storedBest, _furthest);
}

int Milestones::_getNextRecord(double position) const {
    double sum = 0;
    for (const RecordDef& record : _list) {
        if (record._positionY > position) return record._positionY;
        sum += record._positionY;
    }
    const double step = _list.back()._positionY - _list.at(_list.size() - 2)._positionY;
    return toInt32(sum + std::ceil((position - sum) / step) * step);
}

int Milestones::_getCurrencyRecord(double position) const {
    for (const RecordDef& record : _list) {
        // Equality counts here, unlike in _getNextRecord(), because the position passed in is the
        // milestone itself: 500 must find the entry at 500, not the one after it.
        if (record._positionY >= position) return record._currrencyBonus;
    }
    return _list.back()._currrencyBonus;
}

}  // namespace trx
