/*
 * Drives a level number and a bar from one experience value. show() and the tween of animateTo()
 * both end in display(), which remembers the value, so a new count starts from whatever is
 * visible.
 */
#include "game/display/ui/driver/ExperienceCounter.hpp"

#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "game/display/ui/progress/ProgressBar.hpp"
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Tween.hpp"

#include <algorithm>

namespace trx {

ExperienceCounter::ExperienceCounter(ShortenedNumberDisplay& levelNumber, ProgressBar& bar)
    : _levelNumber(&levelNumber), _bar(&bar) {}

void ExperienceCounter::show(int xp) {
    removeTweens(this);
    // Forces a fresh lookup. Otherwise a total equal to the old level's maxXP() would stay on that
    // level.
    _level = nullptr;
    display(xp);
}

void ExperienceCounter::animateTo(int xp, double seconds) {
    removeTweens(this);
    if (!_bar) return;
    // The lower limit keeps the duration above zero.
    tween(this, std::max(seconds, 0.0001))
        .ownedBy(_bar)
        .ease(easeInOut)
        .to([this] { return _shownXP; }, [this](double value) { display(toInt32(value)); }, xp);
}

int ExperienceCounter::shownLevel() const {
    return _level ? _level->level() : 0;
}

void ExperienceCounter::display(int xp) {
    if (!_bar || !_levelNumber) return;
    if (!_level || xp < _level->minXP() || xp > _level->maxXP()) _level = &DriverExperienceFunction::_getLevel(xp);
    // Runs at every tween step, so the number is animated only when the level differs.
    if (_levelNumber->value() != _level->level()) _levelNumber->valueAnimateTo(_level->level());
    _bar->setProgress(_level->getCurrentProgress(xp));
    _shownXP = xp;
}

}  // namespace trx
