#include "game/window/NotificationWindow.hpp"

#include "game/display/ui/button/ButtonFactory.hpp"

namespace trx {

void NotificationWindow::initialize() {
    MessageWindow::initialize();
    setCloseOnBackKeyPress(true);
    showMessage(ButtonFactory::withIcon(ButtonFactory::MEDIUM, "btn_ico_okay", GameEvent::CLOSE_WINDOW,
                                        ButtonFactory::Press::Stays));
}

}  // namespace trx
