#pragma once

#include "game/screen/MenuScreen.hpp"

namespace trx {

class ControlButton;

/// The title screen. Behind its buttons the player's vehicle drives by itself; a touch across the middle starts.
class MainScreen : public MenuScreen {
public:
    MainScreen();

    /// Leads to the set-up screen's track picker.
    void startSPGame();
    void shareScreen() { sharePhotoOfScene(); }

    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;

protected:
    void construct() override;
    /// Play leads to the garage, so its picture is read while the title shows.
    Signal<>* activateScreen(const Value& params = {}) override;
    /// Tells what of the save has been kept aside since the title last showed.
    void onScreenReady() override;
    void onDispose() override;
    Ref<ALevel> getLevel(int type) override;

private:
    void addStartControls();
    void addTopButtons();
    void addBottomButtons();
    Ref<Button> addIconButton(std::string_view icon, std::string id);

    Ref<ControlButton> _startZone;
    bool _startTracked = false;
};

}  // namespace trx
