#pragma once

#include "game/window/MessageWindow.hpp"

namespace trx {

/// Reports a result: the parameter "text" over an OK button.
class NotificationWindow : public MessageWindow {
public:
    static constexpr const char* NOTIFICATION_WINDOW = "NOTIFICATION_WND";

    using MessageWindow::MessageWindow;

protected:
    void initialize() override;
};

}  // namespace trx
