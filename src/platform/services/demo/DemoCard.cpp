/*
 * Builds a modal card out of quads and text fields, and closes it once, by a button or by the end
 * of a timed bar. Both ways go through close(), which hides the card, lets the dim fade out and
 * hands the chosen action to the next turn. While open, the front card puts itself back on top of
 * the stage in each frame.
 */
#include "platform/services/demo/DemoCard.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Timers.hpp"
#include "platform/text/TextField.hpp"

#include <utility>

namespace trx {

namespace {

constexpr Point cardSize{480, 270};
constexpr double margin = 20;
constexpr double innerWidth = cardSize.x - 2 * margin;
constexpr double buttonHeight = 48;
// 270 - 20 - 48 = 202, measured from the top of the card.
constexpr double buttonTop = cardSize.y - margin - buttonHeight;

constexpr Color paper = 0xF6F8FB;
constexpr Color ink = 0x22304A;
constexpr Color accent = 0x2F7FE0;
constexpr Color quiet = 0xDCE3EE;
constexpr Color tag = 0xFF8A1E;
/// How long the dim stays after a choice, fading, so that the second press of a double click does not reach what lies
/// beneath the card.
constexpr double fadeSeconds = 0.3;

Ref<Quad> addBox(Sprite& parent, const Rectangle& box, Color color) {
    auto quad = parent.addChild(make<Quad>(box.width, box.height, color));
    quad->setPosition(box.x, box.y);
    return quad;
}

void addText(Sprite& parent, const Rectangle& box, const std::string& text, double size, Color color, bool bold) {
    auto field = parent.addChild(make<TextField>(box.width, box.height, text, "Verdana", size, color, bold));
    field->setAutoScale(true);
    field->setPosition(box.x, box.y);
}

}  // namespace

DemoCard& DemoCard::show(std::string title, std::string text, std::vector<Choice> choices) {
    // The card disposes of itself after closing, so the returned reference is meant for use
    // straight away, as in show(...).runFor(...).
    return *Stage::getInstance().addChild(make<DemoCard>(std::move(title), std::move(text), std::move(choices)));
}

DemoCard* DemoCard::top() {
    DemoCard* front = nullptr;
    for (DisplayObject* child : Stage::getInstance().children()) {
        // Later children lie in front, so the last match wins.
        if (auto* card = dynamic_cast<DemoCard*>(child); card && !card->_closing) front = card;
    }
    return front;
}

DemoCard::DemoCard(std::string title, std::string text, std::vector<Choice> choices)
    : _title(std::move(title)), _text(std::move(text)), _choices(std::move(choices)) {}

void DemoCard::construct() {
    Sprite::construct();
    const Rectangle stageArea = Stage::getInstance().area();
    addBox(*this, stageArea, 0x000000)->setAlpha(0.7);
    _card = addChild(make<Sprite>());
    _card->setPosition(stageArea.center() - cardSize / 2);

    addBox(*_card, {0, 0, cardSize.x, cardSize.y}, paper);
    addBox(*_card, {0, 0, 72, 26}, tag);
    addText(*_card, {0, 0, 72, 26}, "demo", 14, 0xFFFFFF, true);
    addText(*_card, {margin, 34, innerWidth, 40}, _title, 24, ink, true);
    addText(*_card, {margin, 78, innerWidth, 96}, _text, 16, ink, false);

    // The distance from one button to the next, with half a margin as the gap. Two choices give
    // (440 + 10) / 2 = 225: buttons 215 wide at x 20 and 245, the second ending at 460, one margin
    // short of the card's edge.
    const double pitch = (innerWidth + margin / 2) / static_cast<double>(_choices.size());
    double x = margin;
    for (const Choice& choice : _choices) {
        // Just the first button still has x equal to the margin, and it gets the accent colour.
        addButton(choice, {x, buttonTop, pitch - margin / 2, buttonHeight}, x == margin);
        x += pitch;
    }
    enterFrame().add(this, &DemoCard::stayInFront);
}

void DemoCard::addButton(const Choice& choice, const Rectangle& box, bool main) {
    Sprite* button = _card->addChild(make<Sprite>());
    button->name = choice.label;
    button->setUseHandCursor(true);
    addBox(*button, box, main ? accent : quiet);
    addText(*button, box.inflated(-6, -4), choice.label, 16, main ? 0xFFFFFF : ink, true);
    // The captured `choice` is an element of _choices, which must therefore not change after
    // construct().
    button->touched.add(this, [this, button, box, &choice](const Touch& touch) {
        const bool released = touch.phase == TouchPhase::Ended && !touch.cancelled;
        // The button sprite stays at the card's origin and its quad is placed inside it, so `box`
        // and the touch share coordinates. Sliding off before the release chooses nothing.
        if (released && box.contains(touch.positionIn(*button))) close(choice.action);
    });
}

void DemoCard::runFor(double seconds, Callback<> onEnd) {
    // From y 182 to 190, between the text, which ends at 174, and the buttons at 202.
    const Rectangle bar{margin, buttonTop - margin, innerWidth, 8};
    addBox(*_card, bar, quiet);
    tween(addBox(*_card, bar, accent), seconds).from(Prop::ScaleX, 0).onComplete({this, [this, onEnd] {
                                                                                      close(onEnd);
                                                                                  }});
}

Point DemoCard::placeOf(std::string_view label) const {
    // Works because addButton() names each button after its label.
    const DisplayObject* button = _card->getChildByName(label);
    if (!button) throw ArgumentError("[DemoCard] \"" + _title + "\" offers no " + std::string(label));
    return button->boundsIn(Stage::getInstance()).center();
}

void DemoCard::close(const Callback<>& then) {
    // The first caller wins: a button pressed before the bar is full keeps `onEnd` from running,
    // and a second press changes nothing.
    if (std::exchange(_closing, true)) return;
    _card->setVisible(false);
    tween(this, fadeSeconds).to(Prop::Alpha, 0).onComplete({this, [this] { dispose(); }});
    // The action does not wait for the fade. It may show another card at once, since top() already
    // passes over this one.
    Timers::getInstance().nextTurn(then);
}

void DemoCard::stayInFront() {
    // Just the front card moves. If each one did, two open cards would change places in every
    // frame.
    if (top() == this) parent()->addChild(this);
}

}  // namespace trx
