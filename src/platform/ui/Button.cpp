/*
 * Turns taps and holds into one signal and draws a skin with an optional arrow around a label.
 * Layout measures the label, fits it into the box and returns the natural size; drawing picks skin
 * and ink from the tap detector's state. The repeat count links both ways of triggering, since a
 * tap counts only while it is zero.
 */
#include "platform/ui/Button.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Theme.hpp"

#include <algorithm>

namespace trx::ui {

namespace {
constexpr double arrowRoom = 9;
constexpr double firstRepeatSeconds = 0.45;
constexpr double repeatSeconds = 0.06;
constexpr Color pressedTint = 0xAAAAAA;
}  // namespace

Button::Button(std::string label, Callback<> onTriggered, Style style)
    : _label(make<Label>(std::move(label))), _style(style) {
    if (onTriggered) triggered.add(this, std::move(onTriggered));
}

void Button::construct() {
    Control::construct();
    addChild(_label);
    setUseHandCursor(true);
    _tap.tapped.add(this, [this] {
        // A hold that has repeated must not trigger once more on release.
        if (_repetitions == 0) triggered.dispatch();
    });
}

const std::string& Button::label() const {
    return _label->text();
}

void Button::setLabel(std::string label) {
    _label->setText(std::move(label));
}

void Button::setSkinTexture(Ref<Texture> texture) {
    _skinTexture = std::move(texture);
    invalidate();
}

void Button::setRepeats(bool repeats) {
    repeats ? enterFrame().add(this, &Button::countHeldTime) : enterFrame().remove(this, &Button::countHeldTime);
}

void Button::countHeldTime(double seconds) {
    if (!_tap.pressed()) {
        _heldSeconds = 0;
        // With the constants above, a hold triggers after 0.45, 0.51 and 0.57 seconds. Each frame
        // triggers at most once, so a single frame of 0.6 seconds gives one trigger and the next
        // frames catch up.
        _repetitions = 0;
    } else if (_heldSeconds += seconds; _heldSeconds >= firstRepeatSeconds + _repetitions * repeatSeconds) {
        ++_repetitions;
        triggered.dispatch();
    }
}

Point Button::layOut() {
    const Theme& theme = Theme::current();
    const double arrow = _style == Style::Plain ? 0 : arrowRoom;
    // Drops the limit of the last layout, so that the text's own width is measured.
    _label->clearWidth();
    Point natural{_label->width() + arrow + 2 * theme.padding, theme.controlHeight};
    if (_skinTexture) natural = {std::max(natural.x, _skinTexture->width()), _skinTexture->height()};

    const Point box = sizeOr(natural);
    // Only one padding is taken off, so in a narrow button the text uses up half the margin on
    // each side before it shrinks.
    _label->limitWidth(box.x - arrow - theme.padding);
    _label->setHeight(box.y);
    // In a box of 100 with an arrow and a label of 60, this gives 16, and a back button's label
    // starts at 25.
    const double centred = std::round((box.x - arrow - _label->width()) / 2);
    _label->setX(_style == Style::Back ? centred + arrow : centred);
    return natural;
}

void Button::drawBackground(Renderer& renderer) {
    const Theme& theme = Theme::current();
    const bool down = _tap.pressed();
    // A skin texture is darkened by its tint instead, so its label keeps the normal ink.
    const Color ink = down && !_skinTexture ? theme.darkTextColor : theme.textColor;
    _label->setColor(ink);
    if (_skinTexture) {
        renderer.drawTexture(*_skinTexture, frame(), Pixel::of(down ? pressedTint : 0xFFFFFF));
    } else {
        (down ? theme.buttonDown : theme.button).draw(renderer, frame());
    }
    if (_style == Style::Back) drawChevron(renderer, {arrowRoom - 1, size().y / 2}, pi, ink);
    if (_style == Style::DropDown) drawChevron(renderer, {size().x - arrowRoom, size().y / 2}, pi / 2, ink);
}

}  // namespace trx::ui
