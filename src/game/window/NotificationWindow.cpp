/*
 * Shows left-aligned text over a button that raises CLOSE_WINDOW, and lets the back key close the
 * window as well.
 */
#include "game/window/NotificationWindow.hpp"

#include "game/display/ui/button/ButtonFactory.hpp"
#include "platform/text/TextFormat.hpp"

namespace trx {

void NotificationWindow::initialize() {
    MessageWindow::initialize();
    setCloseOnBackKeyPress(true);
    showMessage(TextAlign::Left, ButtonFactory::withIcon(ButtonFactory::MEDIUM, "btn_ico_okay", GameEvent::CLOSE_WINDOW,
                                                         ButtonFactory::Press::Stays));
}

}  // namespace trx
