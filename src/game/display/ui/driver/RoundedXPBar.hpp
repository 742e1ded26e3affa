#pragma once

#include "game/display/ui/driver/ExperienceCounter.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

/// A round level badge with an experience bar beside it. It starts at 0.
class RoundedXPBar : public Sprite {
public:
    explicit RoundedXPBar(double progressBarScale = 0.8);

    /// `time` is in seconds.
    void animateToXP(int newXP, double time) { _experience.animateTo(newXP, time); }
    const ExperienceCounter& experience() const { return _experience; }

protected:
    void construct() override;
    void updateXPValue(int value) { _experience.show(value); }

private:
    Ref<ProgressBar> _bar;
    Ref<ShortenedNumberDisplay> _levelNumber;
    ExperienceCounter _experience;
};

}  // namespace trx
