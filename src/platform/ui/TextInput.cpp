/*
 * Edits a line of UTF-8 text by byte offsets. setFocus() creates _editing, whose listeners pass
 * characters to type() and keys to onKey(); changes to the text go through replace(), which ends
 * in moveCaret() and so asks for a new layout. layOut() slides the label and stores _caretX, from
 * which drawBackground() places the caret and the selection.
 */
#include "platform/ui/TextInput.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/display/Animator.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/ui/KeyStack.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Theme.hpp"

#include <algorithm>

namespace trx::ui {

namespace {

constexpr double naturalWidth = 130;
constexpr double textInset = 3;
constexpr double blinkSeconds = 0.5;
constexpr std::size_t longestText = 256;  // bytes; the line is drawn as one picture

// Shared by all inputs, so that a new focus can end the previous one. It is not cleared when
// editing stops, so it may name an input without the focus, on which clearFocus() does nothing.
struct Focus {
    Weak<TextInput> input;
};

// In UTF-8, the bytes of the form 10xxxxxx continue a character.
bool continuesCharacter(const std::string& text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// In a text of only é, which has two bytes, an offset of 2 passes over the second byte and gives
// 0. At 0 it stays.
std::size_t characterBefore(const std::string& text, std::size_t at) {
    while (at > 0 && continuesCharacter(text, --at)) {
    }
    return at;
}

std::size_t characterAfter(const std::string& text, std::size_t at) {
    while (at < text.size() && continuesCharacter(text, ++at)) {
    }
    return at;
}

void setTyping(bool on) {
    if (Runtime* runtime = Runtime::current()) runtime->window().setTextInput(on);
}

}  // namespace

void TextInput::construct() {
    Control::construct();
    _window = addChild(make<Sprite>());
    _label = _window->addChild(make<Label>());
    _tap.tapped.add(this, &TextInput::onTapped);
}

void TextInput::onDispose() {
    // Unlike clearFocus(), this dispatches no edited.
    stopEditing();
    Control::onDispose();
}

void TextInput::setText(std::string text) {
    _text = std::move(text);
    // The old caret could lie past the end of the new text.
    if (_editing) moveCaret(_text.size());
    invalidate();
}

void TextInput::setPrompt(std::string prompt) {
    _prompt = std::move(prompt);
    invalidate();
}

void TextInput::setFontSize(double size) {
    _label->setFontSize(size);
}

void TextInput::setFocus() {
    if (_editing || disposed()) return;
    // The other input dispatches its edited here, before this one starts to edit.
    if (TextInput* other = std::exchange(singleton<Focus>().input, this)) other->clearFocus();
    Editing* editing = &_editing.emplace();
    editing->textBefore = _text;
    editing->caret = _text.size();

    KeyStack::push({editing, [this](KeyEvent& event) { onKey(event); }});
    Input::getInstance().text.add(editing, [this](std::string_view characters) { type(characters); });
    // The stage has routed a touch by the time that it arrives here.
    Input::getInstance().touch.add(editing, [this](const RawTouch& touch) {
        if (touch.phase == TouchPhase::Began && !_tap.pressed()) clearFocus();
    });
    Animator::getInstance().advanced.add(editing,
                                         [editing](double seconds) { editing->secondsSinceChange += seconds; });
    setTyping(true);
    invalidate();
}

void TextInput::clearFocus() {
    // Read first, as stopEditing() destroys it. The dispatch comes last, so that listeners find
    // the focus gone.
    const bool typed = _editing && _editing->typed;
    stopEditing();
    if (typed) edited.dispatch();
}

void TextInput::stopEditing() {
    if (!_editing) return;
    _editing.reset();
    setTyping(false);
    invalidate();
}

void TextInput::onTapped(Point position) {
    if (!_editing) return setFocus();
    const double x = position.x - _label->x();
    const auto distanceTo = [&](std::size_t at) { return std::abs(_label->widthOf(_text.substr(0, at)) - x); };
    std::size_t caret = 0;
    // Goes on while the next boundary is at least as near. With boundaries at 0, 6 and 12, a tap
    // at 8 stops at 6.
    while (caret < _text.size() && distanceTo(characterAfter(_text, caret)) <= distanceTo(caret)) {
        caret = characterAfter(_text, caret);
    }
    moveCaret(caret);
}

void TextInput::onKey(KeyEvent& event) {
    event.consumed = true;
    const std::size_t caret = _editing->caret;
    switch (event.key) {
        case Key::Backspace: return replace(characterBefore(_text, caret), caret, {});
        case Key::Delete: return replace(caret, characterAfter(_text, caret), {});
        // While all is selected the caret is at the end, so Left has to be sent to the start;
        // Right stays at the end by itself.
        case Key::Left: return moveCaret(_editing->allSelected ? 0 : characterBefore(_text, caret));
        case Key::Right: return moveCaret(characterAfter(_text, caret));
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(_text.size());
        case Key::Enter:
        case Key::Tab:
        case Key::DeviceBack: return clearFocus();
        // Copied back before stopEditing() destroys it. No edited follows.
        case Key::Escape: _text = _editing->textBefore; return stopEditing();
        default: return;
    }
}

void TextInput::type(std::string_view characters) {
    const std::size_t kept = _editing->allSelected ? 0 : _text.size();
    // Compared as unsigned, since bytes from 0x80 up, which make up the characters beyond ASCII,
    // could otherwise be negative and count as control characters.
    const bool printable = std::ranges::none_of(characters, [](unsigned char byte) { return byte < ' '; });
    // What does not fit is dropped whole: 250 kept bytes take 6 more, but not 7.
    if (printable && kept + characters.size() <= longestText) replace(_editing->caret, _editing->caret, characters);
}

void TextInput::replace(std::size_t from, std::size_t to, std::string_view characters) {
    // A selection overrides the range that the caller gave.
    if (_editing->allSelected) {
        from = 0;
        to = _text.size();
    }
    _text.replace(from, to - from, characters);
    _editing->typed = true;
    moveCaret(from + characters.size());
}

void TextInput::moveCaret(std::size_t caret) {
    _editing->caret = caret;
    _editing->allSelected = false;
    // Restarts the blinking with the caret in view.
    _editing->secondsSinceChange = 0;
    invalidate();
}

Point TextInput::layOut() {
    const Theme& theme = Theme::current();
    const Point natural{naturalWidth, theme.controlHeight};
    const Point box = sizeOr(natural);
    _label->setText(_text.empty() ? _prompt : _text);
    _label->setColor(_text.empty() ? theme.promptColor : theme.darkTextColor);
    _label->setHeight(box.y);
    // The clip starts 2 points in, one before the text's usual place.
    _window->setClipRect(Rectangle{0, 0, box.x, box.y}.inflated(1 - textInset, 0));

    // Text that is too long slides to the left, as far as keeps the caret in view.
    const double caretInText = _editing ? _label->widthOf(_text.substr(0, _editing->caret)) : 0;
    // In a box of 130, a caret 100 points into the text leaves the label at 3. At 150 the label
    // moves to -23, which puts the caret at 127.
    _label->setX(std::min(textInset, std::floor(box.x - textInset - caretInText)));
    _caretX = _label->x() + caretInText;
    return natural;
}

void TextInput::drawBackground(Renderer& renderer) {
    const Theme& theme = Theme::current();
    if (_editing) theme.focusRing.draw(renderer, frame());
    // Leaves one point of the ring in view around the field.
    const Rectangle field = _editing ? frame().inflated(-1, -1) : frame();
    if (_backgroundTexture) {
        renderer.drawTexture(*_backgroundTexture, field);
    } else {
        theme.input.draw(renderer, field);
    }
    if (!_editing) return;

    const Rectangle line = frame().inflated(-textInset, -size().y / 5);
    // The selection reaches from the inset to the caret, which is at the text's end while all is
    // selected.
    if (_editing->allSelected && !_text.empty()) {
        Skin{.top = theme.accentColor}.draw(renderer, {line.x, line.y, _caretX - line.x, line.height});
    } else if (std::fmod(_editing->secondsSinceChange, 2 * blinkSeconds) < blinkSeconds) {
        // In view for the first half of each second: at 0.3 and 1.2, but not at 0.7.
        Skin{.top = theme.darkTextColor}.draw(renderer, {_caretX, line.y, 1, line.height});
    }
}

}  // namespace trx::ui
