/*
 * Puts a text field between two step buttons and keeps the number behind them. Buttons and edited
 * text both go through enter(), which rounds to a step and clamps; setValue() does neither.
 */
#include "platform/ui/NumericStepper.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TextInput.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx::ui {

namespace {
constexpr double buttonWidth = 16;
constexpr double inputWidth = 46;
constexpr int shownDigits = 6;
constexpr int soundDigits = 14;  // beyond these, a multiple of a decimal step is rounding noise

// Writes the number out and reads it back: 3 * 0.1 is 0.30000000000000004, and 14 digits make it
// 0.3.
double withDigits(double value, int digits) {
    return std::isfinite(value) ? parseNumber(fmt::format("{:.{}g}", value, digits)).value_or(value) : value;
}
}  // namespace

void NumericStepper::construct() {
    LayoutGroup::construct();
    addStepButton("−", -1);
    _input = addChild(make<TextInput>(toText(_value)));
    _input->setWidth(inputWidth);
    _input->edited.add(this, [this] { enter(parseNumber(_input->text()).value_or(NAN)); });
    addStepButton("+", 1);
}

void NumericStepper::addStepButton(const char* label, double direction) {
    const auto step = [this, direction] { enter(_value + direction * _range.step); };
    const auto button = addChild(make<Button>(label, Callback<>{this, step}));
    button->setWidth(buttonWidth);
    button->setRepeats(true);
}

void NumericStepper::setValue(double value) {
    _input->setText(toText(withDigits(value, shownDigits)));
    if (std::exchange(_value, value) != value) changed.dispatch();
}

void NumericStepper::enter(double value) {
    // Puts the old number back into the field in place of the unreadable text.
    if (std::isnan(value)) return setValue(_value);
    // With a step of 0.25, 0.6 becomes 0.5. Clamping comes after, so a bound off the steps can be
    // reached: 11 with step 3 and maximum 10 goes to 12, then to 10.
    if (_range.step > 0) value = withDigits(std::round(value / _range.step) * _range.step, soundDigits);
    setValue(std::clamp(value, _range.minimum, _range.maximum) + 0.0);  // the sum turns -0 into 0
}

}  // namespace trx::ui
