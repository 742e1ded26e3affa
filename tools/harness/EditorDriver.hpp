#pragma once

#include "harness/DisplayTree.hpp"

namespace trx {

class Harness;

/// Works the vehicle editor by taps and typing. Controls go by the texts that they show, and are scrolled into view
/// first. Of several with one text, the last is meant. One that is missing or covered is a HarnessFailure.
class EditorDriver {
public:
    explicit EditorDriver(Harness& game) : _game(game) {}

    /// Has the scene open the editor, and waits until it is at rest.
    void open();
    bool shows(std::string_view text) const;

    /// Taps a button or a row, then waits for whatever slides.
    void tap(std::string_view text);
    /// Replaces the text of a text, number or point row, whose y is its second field. It keeps the focus.
    void type(std::string_view caption, std::string_view text, std::size_t field = 0);
    void toggle(std::string_view caption);
    void openPicker(std::string_view caption);
    void pick(std::string_view caption, std::string_view entry);
    /// Escape.
    void goBack();

private:
    /// What holds the label with that text.
    Sprite& labelled(std::string_view text) const;
    template <class Control>
    void tapInRow(std::string_view caption, std::size_t index);
    void tapControl(DisplayObject& control);
    void settle();

    Harness& _game;
};

}  // namespace trx
