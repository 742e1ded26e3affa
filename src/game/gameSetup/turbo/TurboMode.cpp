/*
 * Moves a meter from charging to ready to running, and dispatches one signal at each change of
 * state. The charge stays full during the run and is cleared only when the run ends.
 */
#include "game/gameSetup/turbo/TurboMode.hpp"

namespace trx {

void TurboMode::_addBonus(double bonus) {
    if (_isActivated || _isReadyToUse) return;
    _currentBonus += bonus;
    if (_currentBonus < BONUS_NEED) return;
    // Drops the excess, so that level() stops at 1: 2400 plus 300 is held at 2500.
    _currentBonus = BONUS_NEED;
    _isReadyToUse = true;
    SIGNAL_TURBO_READY.dispatch();
}

void TurboMode::_active() {
    if (!_isReadyToUse) return;
    _isReadyToUse = false;
    _isActivated = true;
    _currentTimeLeft = ACTIVE_TIME_TOTAL;
    SIGNAL_TURBO_START.dispatch();
}

void TurboMode::_update() {
    // The short-circuit keeps the countdown still unless the turbo runs. Starting from 300, the
    // 300th call ends it.
    if (!_isActivated || --_currentTimeLeft > 0) return;
    _isActivated = false;
    _currentBonus = 0;
    SIGNAL_TURBO_END.dispatch();
}

void TurboMode::dispose() {
    SIGNAL_TURBO_READY.removeAll();
    SIGNAL_TURBO_START.removeAll();
    SIGNAL_TURBO_END.removeAll();
}

double TurboMode::level() const {
    return _isActivated ? static_cast<double>(_currentTimeLeft) / ACTIVE_TIME_TOTAL : _currentBonus / BONUS_NEED;
}

}  // namespace trx
