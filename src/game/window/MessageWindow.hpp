#pragma once

#include "kelve/window/ExternalWindow.hpp"

namespace trx {

/// A small panel that shows its parameter "text". It comes and goes at once, and ignores touches beside it.
class MessageWindow : public ExternalWindow {
public:
    explicit MessageWindow(Value params);

protected:
    /// Builds and centres the panel: the text and, unless it is null, `below` under it.
    void showMessage(Ref<DisplayObject> below);
};

}  // namespace trx
