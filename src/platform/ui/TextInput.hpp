#pragma once

#include "platform/ui/Control.hpp"
#include "platform/ui/TapDetector.hpp"

namespace trx {
class Texture;
struct KeyEvent;
}  // namespace trx

namespace trx::ui {

class Label;

/// One line of text to type into. A tap gives it the focus and selects all of its text, a further tap places the caret.
/// Enter, Tab or a touch elsewhere end the editing; Escape takes it back. With the focus, it keeps every key to itself.
class TextInput : public Control {
public:
    explicit TextInput(std::string text = {}) : _text(std::move(text)) {}

    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// Shown greyed while the text is empty.
    void setPrompt(std::string prompt);
    void setFontSize(double size);
    /// Stretched behind the text in place of the theme's skin.
    void setBackgroundTexture(Ref<Texture> texture) { _backgroundTexture = std::move(texture); }

    bool hasFocus() const { return _editing.has_value(); }
    void setFocus();
    void clearFocus();

    /// The focus has ended, and the user has typed or erased something since it began.
    Signal<> edited;

protected:
    void construct() override;
    Point layOut() override;
    void drawBackground(Renderer& renderer) override;
    void onRemovedFromStage() override { clearFocus(); }
    void onDispose() override;

private:
    /// What exists only during the focus. It owns the listeners to the keyboard.
    struct Editing : Owner {
        Editing() {}  // not "= default": clang could not then tell inside TextInput that it can be made

        std::string textBefore;
        std::size_t caret = 0;  // in bytes, at a character's start
        bool allSelected = true;
        bool typed = false;
        double secondsSinceChange = 0;
    };

    void onTapped(Point position);
    void onKey(KeyEvent& event);
    void type(std::string_view characters);
    /// Replaces the selection or, without one, the bytes from `from` to `to`.
    void replace(std::size_t from, std::size_t to, std::string_view characters);
    void moveCaret(std::size_t caret);
    void stopEditing();

    std::string _text;
    std::string _prompt;
    Ref<Sprite> _window;  // clips the label
    Ref<Label> _label;
    Ref<Texture> _backgroundTexture;
    std::optional<Editing> _editing;
    double _caretX = 0;
    TapDetector _tap{*this};
};

}  // namespace trx::ui
