/*
 * Pays out a timed list of steps and signals each payment. Starting resets the counters, each
 * update counts one frame, and ending reports what was paid. The subclasses only fill the step
 * list in their constructors.
 */
#include "game/gameSetup/combo/Combo.hpp"

#include <utility>

namespace trx {

void Combo::_startCombo() {
    _inProgress = true;
    _framesSinceStep = 0;
    _count = 0;
    _total = 0;
}

const Combo::ComboDef* Combo::nextStep() const {
    if (_count < std::ssize(AIR_COMBOS)) return &AIR_COMBOS[static_cast<std::size_t>(_count)];
    return _maxComboLimit || AIR_COMBOS.empty() ? nullptr : &AIR_COMBOS.back();
}

void Combo::_updateCombo() {
    const ComboDef* step = _inProgress ? nextStep() : nullptr;
    if (!step || ++_framesSinceStep <= step->_time) return;

    // Subtracting keeps the frame that went over, so only the first payment comes a frame late:
    // AirCombo pays on updates 41, 66, 91 and so on.
    _framesSinceStep -= step->_time;
    _total += step->_currency;
    if (++_count == 1) {
        SIGNAL_START.dispatch(_count, _total);
    } else {
        SIGNAL_UPDATE.dispatch(_count, step->_currency, _total);
    }
}

void Combo::_endCombo() {
    if (!_inProgress || _count == 0) return;
    _inProgress = false;
    SIGNAL_END.dispatch(std::exchange(_count, 0), _total);
}

void Combo::dispose() {
    SIGNAL_START.removeAll();
    SIGNAL_UPDATE.removeAll();
    SIGNAL_END.removeAll();
}

AirCombo::AirCombo() {
    _maxComboLimit = true;
    // The six steps come to 10 + 20 + 4 * 30 = 150 coins at most.
    _addComboDef(40, 10);
    _addComboDef(25, 20);
    for (int step = 0; step < 4; ++step) _addComboDef(25, 30);
}

WheelCombo::WheelCombo() {
    _maxComboLimit = true;
    _addComboDef(40, 10);
    for (int step = 0; step < 5; ++step) _addComboDef(10, 10);
}

}  // namespace trx
