#pragma once

#include "game/display/numbers/NumberRow.hpp"
#include "platform/display/Easing.hpp"

#include <array>

namespace trx {

class Animator;
class VerticalTwistNumberDisplay;

/// An odometer: six digit drums, which always all show, and one for the suffix. A negative value shows as 0.
class AnimatedNumberDisplay : public NumberRow {
public:
    explicit AnimatedNumberDisplay(Ref<TextureAtlas> atlas, int registration = TOP_LEFT);

    /// The last one that was set at once, shortened.
    double value() const { return _value; }
    /// Shows it at once, and ends any roll.
    void setValue(double value);
    /// Rolls from where the drums stand; `duration` is in seconds.
    void animateValue(double value, double duration = 1.5);
    /// One step of the roll; the clock calls it.
    void advanceTime(double seconds);
    bool animating() const { return _animating; }

    /// The roll's easing, by its name in the display list or as a function, which is named "custom".
    const std::string& transition() const { return _transitionName; }
    void setTransition(std::string name);
    Easing transitionFunc() const { return _easing; }
    void setTransitionFunc(Easing easing);

    /// The clock of the rolls that start from now on. Setting it halts one that is under way.
    Animator* defaultJuggler() const { return _clock; }
    void setDefaultJuggler(Animator* clock);

    /// The suffix is in lower case until this is set, whatever it reads.
    bool useUpperCaseForShortNum() const { return _useUpperCase; }
    void setUseUpperCaseForShortNum(bool upperCase);

    /// The units drum is 0.
    const VerticalTwistNumberDisplay& digitWheel(int index) const { return *_digits.at(index).view; }
    const VerticalTwistNumberDisplay& suffixWheel() const { return *_suffix.view; }

    /// A roll over more than `scaleFrom` takes longer.
    bool scaleDurationOnBigDifference = true;
    double scaleFrom = 1000;

protected:
    void construct() override;

private:
    static constexpr int wheelCount = 6;

    struct Travel {
        double current = 0;
        double start = 0;
        double end = 0;

        void aimAt(double goal) { start = current, end = goal; }
        void jumpTo(double position) { current = start = end = position; }
        void advance(double progress) { current = progress == 1 ? end : start + (end - start) * progress; }
    };
    struct Wheel : Travel {
        Ref<VerticalTwistNumberDisplay> view;
    };

    Shortened remember(double value);
    static int positionOf(Suffix suffix);
    void addWheel(Wheel& wheel, int position);
    void layOut();
    void stop();

    Ref<TextureAtlas> _atlas;
    std::array<Wheel, wheelCount> _digits;
    Wheel _suffix;
    Travel _rolledValue;
    double _value = -1;
    double _lastAskedFor = -1;

    Weak<Animator> _clock;
    bool _animating = false;
    double _duration = 0;
    double _elapsed = 0;
    Easing _easing = nullptr;
    std::string _transitionName;
    bool _useUpperCase = true;
};

}  // namespace trx
