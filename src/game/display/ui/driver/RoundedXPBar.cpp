/*
 * Puts a round badge, a bar and a level number together and leaves their values to an
 * ExperienceCounter.
 */
#include "game/display/ui/driver/RoundedXPBar.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/progress/ProgressBar.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

RoundedXPBar::RoundedXPBar(double progressBarScale)
    : _bar(make<ProgressBar>("progress_xp")),
      _levelNumber(GFont::_getNumberDisplayStyleLevelNum(2, NumberRow::CENTER)),
      _experience(*_levelNumber, *_bar) {
    _bar->setScale(progressBarScale);
    // An unwritten ProgressBar draws its fill at full length, so the empty state has to be set.
    _bar->setProgress(0);
}

void RoundedXPBar::construct() {
    Sprite::construct();
    const auto badge = addChild(imageOf("progress_xp_round"));
    // The bar begins under the badge's right tenth in x, at 45 for a badge 50 wide, and is centred
    // in height.
    addChild(_bar)->setPosition(0.9 * badge->width(), (badge->height() - _bar->height()) / 2);
    addChild(_levelNumber)->setPosition(half(badge->width()), half(badge->height() - _levelNumber->maxSize().y));
}

}  // namespace trx
