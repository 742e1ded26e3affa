#pragma once

#include "kelve/window/ExternalWindow.hpp"

namespace trx {

enum class TextAlign;

/// A small panel that shows its parameter "text". It comes and goes at once, and ignores touches beside it.
class MessageWindow : public ExternalWindow {
public:
    explicit MessageWindow(Value params);

protected:
    /// Builds and centres the panel: the text, aligned so, and unless it is null `below` under it.
    void showMessage(TextAlign align, Ref<DisplayObject> below);
};

}  // namespace trx
