#pragma once

#include "kelve/display/button/Button.hpp"
#include "kelve/screen/ACreditsScreen.hpp"

namespace trx {

/// Base of the plain screens for trying services and resetting data. No button of the game leads to them; they are
/// reached by the "ch_scr" event.
class DeveloperScreen : public ACreditsScreen {
protected:
    /// Leaves the screen inactive and hidden, for the screen manager to bring in.
    void construct() override;

    /// Puts the button at the bottom left and has it go one screen back.
    void addBackButton(const Ref<Button>& button, double x);
    /// Has the button run `action` in place of raising an event.
    Ref<Button> addAction(const Ref<Button>& button, Button::Handler action);
    static Ref<Button> plateButton(const char* text);
};

}  // namespace trx
