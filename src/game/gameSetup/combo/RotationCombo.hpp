#pragma once

#include "platform/core/Numbers.hpp"
#include "platform/core/Signal.hpp"

#include <array>
#include <span>

namespace trx {

/// Counts flips. A flip is four changes of quadrant one way with none the other way in between; a change the other way
/// ends the series without a signal.
class RotationCombo {
public:
    static constexpr int FRONT_FLIP = 0;
    static constexpr int BACK_FLIP = 1;
    /// Where each quadrant of a turn begins.
    static constexpr std::array PI_2{0.0, pi / 2, pi, 3 * pi / 2};
    /// Coins for the first, second, ... flip of a series.
    static constexpr std::array FRONT_FLIP_DEF{700, 900, 1200, 1500, 1700};
    static constexpr std::array BACK_FLIP_DEF{500, 700, 1000, 1300, 1500};

    /// The table's last entry serves for every index beyond it.
    static int _getComboValue(int index, std::span<const int> table);

    void _startCombo();
    /// `angle` is in radians, clockwise and not wrapped.
    void _updateCombo(double angle);
    void _endCombo();
    void dispose();

    Signal<int, int, int> SIGNAL_START;        ///< a series' first flip: direction, count, total coins
    Signal<int, int, int, int> SIGNAL_UPDATE;  ///< a further one: direction, count, its coins, total coins
    Signal<int, int, int> SIGNAL_END;          ///< direction, count, total coins

private:
    struct Series {
        int direction = FRONT_FLIP;
        int quarters = 0;
        int flips = 0;
        int total = 0;
    };

    void countQuarter(int direction);

    bool _inProgress = false;
    Series _series;
    // Both carry over from one combo to the next.
    int _lastQuadrant = -1;
    double _lastAngle = -1;
};

}  // namespace trx
