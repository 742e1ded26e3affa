/*
 * Turns the angle of each frame into quarter turns, and quarter turns into paid flips. Every
 * update remembers the angle and its quadrant; a change of quadrant becomes a quarter in one
 * direction, and the fourth in a row pays from that direction's table.
 */
#include "game/gameSetup/combo/RotationCombo.hpp"

#include "game/display/fx/math/MathGeometric.hpp"

#include <algorithm>
#include <utility>

namespace trx {

namespace {

int quadrantOf(double angle) {
    const double turned = MathGeometric::_angleNormalize2(angle);
    const auto& starts = RotationCombo::PI_2;
    // The last start that is not above the angle wins, so a normalised 2.0 lies past pi / 2 but
    // before pi and gives quadrant 1.
    return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), turned) - starts.begin()) - 1;
}

}  // namespace

int RotationCombo::_getComboValue(int index, std::span<const int> table) {
    // The table must not be empty, as size() - 1 would wrap around.
    return table[std::min(static_cast<std::size_t>(index), table.size() - 1)];
}

void RotationCombo::_startCombo() {
    _inProgress = true;
    _series = {};
}

void RotationCombo::_updateCombo(double angle) {
    if (!_inProgress) return;
    const bool decreasing = angle < std::exchange(_lastAngle, angle);
    const int quadrant = quadrantOf(angle);
    const int previous = std::exchange(_lastQuadrant, quadrant);
    if (quadrant == previous) return;

    // Going backwards lowers the quadrant except on the wrap from 0 to 3.
    const bool backwards = decreasing && (quadrant < previous || (previous == 0 && quadrant == 3));
    countQuarter(backwards ? BACK_FLIP : FRONT_FLIP);
}

void RotationCombo::countQuarter(int direction) {
    // Flips and total are dropped too, so the new direction starts again at its first prize.
    if (direction != _series.direction) _series = {.direction = direction};
    if (++_series.quarters < 4) return;

    const int coins = _getComboValue(_series.flips, direction == FRONT_FLIP ? FRONT_FLIP_DEF : BACK_FLIP_DEF);
    _series.quarters = 0;
    _series.total += coins;
    if (++_series.flips == 1) {
        SIGNAL_START.dispatch(direction, _series.flips, _series.total);
    } else {
        SIGNAL_UPDATE.dispatch(direction, _series.flips, coins, _series.total);
    }
}

void RotationCombo::_endCombo() {
    if (std::exchange(_inProgress, false) && _series.flips > 0) {
        SIGNAL_END.dispatch(_series.direction, _series.flips, _series.total);
    }
}

void RotationCombo::dispose() {
    SIGNAL_START.removeAll();
    SIGNAL_UPDATE.removeAll();
    SIGNAL_END.removeAll();
}

}  // namespace trx
