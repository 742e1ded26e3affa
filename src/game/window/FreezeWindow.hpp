#pragma once

#include "game/window/MessageWindow.hpp"

namespace trx {

/// Shows the parameter "text" while an operation runs. Only its opener can close it.
class FreezeWindow : public MessageWindow {
public:
    static constexpr const char* FREEZE_WINDOW = "FREEZE_WND";

    using MessageWindow::MessageWindow;

protected:
    void initialize() override;
};

}  // namespace trx
