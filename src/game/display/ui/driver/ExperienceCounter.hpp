#pragma once

#include "platform/core/Object.hpp"

namespace trx {

class ExperienceLevelData;
class ProgressBar;
class ShortenedNumberDisplay;

/// Shows an experience total on a widget's level number and bar, and counts it up on the tween clock.
class ExperienceCounter : public Owner {
public:
    ExperienceCounter(ShortenedNumberDisplay& levelNumber, ProgressBar& bar);

    /// At once; ends a count.
    void show(int xp);
    /// From the total on show.
    void animateTo(int xp, double seconds);

    int shownXP() const { return _shownXP; }
    /// 0 until something has been shown. A count that just reaches a level's end stays on that level, with a full bar.
    int shownLevel() const;

private:
    void display(int xp);

    Weak<ShortenedNumberDisplay> _levelNumber;
    Weak<ProgressBar> _bar;
    const ExperienceLevelData* _level = nullptr;
    int _shownXP = 0;
};

}  // namespace trx
