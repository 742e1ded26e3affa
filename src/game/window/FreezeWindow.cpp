/*
 * Builds the message panel with centred text and nothing under it.
 */
#include "game/window/FreezeWindow.hpp"

#include "platform/text/TextFormat.hpp"

namespace trx {

void FreezeWindow::initialize() {
    MessageWindow::initialize();
    showMessage(TextAlign::Center, nullptr);
}

}  // namespace trx
