#pragma once

#include "platform/ui/LayoutGroup.hpp"

namespace trx::ui {

class TextInput;

struct NumberRange {
    double minimum = 0;
    double maximum = 100;
    double step = 1;
};

/// A number between a minus and a plus button, which can also be typed. What the user steps or types is brought into
/// the range and onto a step; text that is no number changes nothing.
class NumericStepper : public LayoutGroup {
public:
    NumericStepper() : LayoutGroup(Layout::row(Alignment::Start, -1)) {}

    double value() const { return _value; }
    /// Kept exactly, whatever the range says and however few digits are shown.
    void setValue(double value);
    const NumberRange& range() const { return _range; }
    void setRange(const NumberRange& range) { _range = range; }

    TextInput& textInput() const { return *_input; }

    Signal<> changed;

protected:
    void construct() override;

private:
    void addStepButton(const char* label, double direction);
    void enter(double value);

    NumberRange _range;
    double _value = 0;
    Ref<TextInput> _input;
};

}  // namespace trx::ui
