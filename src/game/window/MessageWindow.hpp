#pragma once

#include "kelve/window/ExternalWindow.hpp"

#include <functional>

namespace trx {

enum class TextAlign;

/// A small panel that shows its parameter "text", or a text made for the width at which it is laid out. It comes and
/// goes at once, and ignores touches beside it.
class MessageWindow : public ExternalWindow {
public:
    /// The width of the text, unless the text is too tall for the stage at it.
    static constexpr double textWidth = 300;
    /// The text to show in a column of that width, in points.
    using Text = std::function<std::string(double width)>;

    explicit MessageWindow(Value params);
    explicit MessageWindow(Text text);

protected:
    /// Builds and centres the panel: the text, aligned so, and unless it is null `below` under it. A text that would
    /// make the panel taller than the stage is laid wider, as little as will do, up to the stage's width; one that is
    /// too tall even so scrolls in a column as high as the stage leaves, and `below` stays in view under it.
    void showMessage(TextAlign align, Ref<DisplayObject> below);

private:
    Text _text;  // else the parameter
};

}  // namespace trx
