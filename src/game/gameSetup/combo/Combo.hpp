#pragma once

#include "platform/core/Signal.hpp"

#include <vector>

namespace trx {

/// A stunt that pays in steps for as long as it lasts. Its owner starts it, feeds it once a frame and ends it.
class Combo {
public:
    /// Appends a step that pays `currency` coins, `time` frames after the step before it.
    void _addComboDef(int time, int currency) { AIR_COMBOS.push_back({time, currency}); }

    void _startCombo();
    void _updateCombo();
    /// Says nothing unless a step has paid.
    void _endCombo();
    void dispose();

    /// Whether the last step ends the pay; otherwise it repeats for ever.
    bool _maxComboLimit = false;

    Signal<int, int> SIGNAL_START;        ///< the first step has paid: count, total coins
    Signal<int, int, int> SIGNAL_UPDATE;  ///< a later step has paid: count, its coins, total coins
    Signal<int, int> SIGNAL_END;          ///< count, total coins

protected:
    struct ComboDef {
        int _time;
        int _currency;
    };

    /// The steps in order, filled by each kind of combo; the name is shared by all of them.
    std::vector<ComboDef> AIR_COMBOS;

private:
    /// Null once nothing is left to pay.
    const ComboDef* nextStep() const;

    bool _inProgress = false;
    int _framesSinceStep = 0;
    int _count = 0;
    int _total = 0;
};

/// Both wheels in the air.
class AirCombo : public Combo {
public:
    AirCombo();
};

/// Riding on one wheel; either pays the same.
class WheelCombo : public Combo {
public:
    WheelCombo();
};
class WheelBackCombo : public WheelCombo {};
class WheelFrontCombo : public WheelCombo {};

}  // namespace trx
