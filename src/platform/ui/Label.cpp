/*
 * Shows one line through a text field, drawn at full size if it fits and at a smaller size if a
 * set width is too narrow.
 */
#include "platform/ui/Label.hpp"

#include "platform/text/TextField.hpp"
#include "platform/text/TextLayout.hpp"
#include "platform/ui/Theme.hpp"

#include <algorithm>

namespace trx::ui {

namespace {
constexpr double smallestFontSize = 4;
}

Label::Label(std::string text) : _text(std::move(text)), _fontSize(Theme::current().fontSize) {}

void Label::construct() {
    Control::construct();
    _field = addChild(make<TextField>(0, 0));
    _field->setAutoSize(TextField::AutoSize::Both);
    setColor(Theme::current().textColor);
    setTouchable(false);
}

void Label::setText(std::string text) {
    if (std::exchange(_text, text) != text) invalidate();
}

void Label::setFontSize(double size) {
    _fontSize = size;
    invalidate();
}

void Label::setColor(Color color) {
    // The field exists only from construct() on, unlike the text, which is merely stored until
    // layout.
    _field->setColor(color);
}

void Label::limitWidth(double width) {
    // The width holds for the present text only; after setText() it has to be limited anew or
    // cleared.
    setWidth(std::min(width, std::ceil(widthOf(_text))));
}

double Label::widthOf(std::string_view text) const {
    // The layout leaves out blanks at the end of a line, so a mark is put behind the text and taken off again.
    const auto measure = [this](const std::string& line) {
        return TextLayout(StyledText::fromPlain(line + '|', {.font = {}, .size = _fontSize})).width();
    };
    return measure(std::string(text)) - measure({});
}

Point Label::layOut() {
    _field->setText(_text);
    // An earlier layout may have shrunk the font, and the natural size needs the full one.
    _field->setFontSize(_fontSize);
    const Point natural{std::ceil(_field->width()), std::ceil(_field->height())};
    const Point box = sizeOr(natural);
    // At size 12, a text of 100 in a box of 50 is drawn at 6; in a box of 20 it stops at 4 and is
    // wider than the box.
    if (box.x + 1 < natural.x) _field->setFontSize(std::max(smallestFontSize, _fontSize * box.x / natural.x));
    _field->setY((box.y - _field->height()) / 2);
    return natural;
}

}  // namespace trx::ui
