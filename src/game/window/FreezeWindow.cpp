#include "game/window/FreezeWindow.hpp"

namespace trx {

void FreezeWindow::initialize() {
    MessageWindow::initialize();
    showMessage(nullptr);
}

}  // namespace trx
