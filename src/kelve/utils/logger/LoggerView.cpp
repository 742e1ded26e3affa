/*
 * Draws the log's text on a panel and keeps its newest lines in sight. The children are built by
 * layOut(), which needs the stage and runs again after a style change; before that, setters just
 * store. Text takes its own path: setText() stores it, and showLastLines() lays it out only while
 * the view is visible. toggleVisibility() and setEnabled() show the view only if both _wanted and
 * _enabled hold, and then bring the text up to date.
 */
#include "kelve/utils/logger/LoggerView.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr double inset = 5;
constexpr double fontSize = 12;
constexpr double backgroundAlpha = 0.7;
constexpr Point buttonSize{110, 40};

// Weak, so the slot reads null once the view is gone.
struct CurrentView {
    Weak<LoggerView> view;
};

void addOutline(Sprite& parent, Point size) {
    for (const double y : {0.0, size.y - 1}) parent.addChild(make<Quad>(size.x, 1, 0x000000))->setY(y);
    for (const double x : {0.0, size.x - 1}) parent.addChild(make<Quad>(1, size.y, 0x000000))->setX(x);
}

// Counts line breaks back from the end, after dropping a final one: "a\nb\nc\n" with 2 gives
// "b\nc". A fraction rounds up, so 2.5 gives three lines.
std::string_view lastLines(std::string_view text, double count) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::size_t start = text.size();
    while (start > 0 && !(text[start - 1] == '\n' && --count <= 0)) --start;
    return text.substr(start);
}

}  // namespace

LoggerView* LoggerView::getInstance() {
    return singleton<CurrentView>().view;
}

LoggerView::LoggerView(double defaultHeight, int verticalPosition, Key toggleKey)
    : _defaultHeight(defaultHeight), _verticalPosition(verticalPosition), _toggleKey(toggleKey) {}

void LoggerView::construct() {
    Sprite::construct();
    if (LoggerView* earlier = getInstance(); earlier && earlier->parent()) earlier->dispose();
    singleton<CurrentView>().view = this;
    setVisible(false);
    Input::getInstance().key.add(this, &LoggerView::handleKey);
}

void LoggerView::onAddedToStage() {
    layOut();
}

bool LoggerView::toggleVisibility() {
    // While disabled the view is hidden, so a toggle sets the wish to true, and setEnabled(true)
    // then shows the view.
    _wanted = !visible();
    setVisible(_enabled && _wanted);
    if (visible() && parent()) parent()->addChild(this);
    showLastLines();
    return visible();
}

void LoggerView::setText(std::string text) {
    _text = std::move(text);
    showLastLines();
}

void LoggerView::setEnabled(bool enabled) {
    _enabled = enabled;
    setVisible(_enabled && _wanted);
    showLastLines();
}

void LoggerView::layOut() {
    if (!stage()) return;
    const Point size{static_cast<double>(stage()->stageWidth()), _defaultHeight};
    setY(_verticalPosition == TOP ? 0 : stage()->stageHeight() - size.y);

    // The text field is made anew with the rest, so _text must be put in again below.
    disposeChildren();
    addChild(make<Quad>(size.x, size.y, _backgroundColor))->setAlpha(backgroundAlpha);
    addOutline(*this, size);

    const auto page = addChild(make<Sprite>());
    page->setPosition(inset, inset);
    page->setClipRect(Rectangle{0, 0, size.x - 2 * inset, size.y - 2 * inset});
    _field = page->addChild(make<TextField>(size.x - 2 * inset, 0, "", "Verdana", fontSize, _textColor));
    _field->setIsMarkup(true);
    _field->setHAlign(TextAlign::Left);
    _field->setAutoSize(TextField::AutoSize::Vertical);
    showLastLines();

    addChild(makeButton())->setX(size.x - buttonSize.x);
}

Ref<Sprite> LoggerView::makeButton() {
    const auto button = make<Sprite>();
    button->addChild(make<Quad>(buttonSize.x, buttonSize.y, 0x000000));
    const auto label = button->addChild(make<TextField>(106, 38, "Console", "Verdana", 25, 0xFFFFFF, true));
    label->setPosition(2, 2);
    label->setAutoScale(true);
    button->setAlpha(0.5);
    // The handler holds a plain pointer to its button; a Ref would make the button keep itself
    // alive.
    button->touched.add(this, [this, face = button.get()](const Touch& touch) {
        // Sliding off the button before release doesn't count as a tap.
        const bool released = touch.phase == TouchPhase::Ended && !touch.cancelled;
        if (released && face->localBounds().contains(touch.positionIn(*face))) onConsoleButton_Sig.dispatch();
    });
    return button;
}

void LoggerView::showLastLines() {
    if (!_field || !visible()) return;
    const double room = _defaultHeight - 2 * inset;
    _field->setText(std::string(lastLines(_text, room / fontSize)));  // no more can show, so no more are laid out
    // Room 240 and a text 300 high give -60, which puts the last line at the lower edge and leaves
    // the top to the clip rectangle; a short text stays at 0.
    _field->setY(std::min(0.0, room - _field->height()));
}

// Acts on release, since a held key may report down repeatedly.
void LoggerView::handleKey(const KeyEvent& event) {
    if (_enabled && stage() && event.key == _toggleKey && !event.down) toggleVisibility();
}

}  // namespace trx
