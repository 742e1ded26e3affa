#pragma once

#include "game/screen/MenuScreen.hpp"
#include "game/screen/setUp/GarageBackdrop.hpp"
#include "game/screen/setUp/SetUpMoves.hpp"

namespace trx {

class CurrencyDisplay;
class Picker;
class VehiclePickLevel;
class VideoButtons;

/// Where a run is prepared, in three states: the track picker and the vehicle picker, both over a blurred picture of
/// the garage, and then the live garage. This class decides; SetUpMoves animates.
class SinglePlayerSetupScreen : public MenuScreen {
public:
    static constexpr const char* SINGLE_PLAYER_SETUP_SCREEN = "scr_sps";

    /// Screen changes carry the number under "state".
    enum State { LEVEL_PICK_STATE = 1, VEHICLE_PICK_STATE = 2, GARAGE_STATE = 3 };

    /// The parameters of the screen change that leads here.
    static Value entryTo(State state);

    SinglePlayerSetupScreen();

    /// During a move, still the state that is being left.
    State currentState() const { return _state; }
    bool animating() const { return _animating; }
    Picker& levelPicker() const { return *_levelPicker; }
    Picker& vehiclePicker() const { return *_vehiclePicker; }

    // None of these does anything during a move.
    void onBackBtnPressed();
    void onSelectLevelBtnPressed();
    void onSelectVehicleBtnPressed();
    void onPlayBtnPressed();
    void shareScreen();

    /// A state whose earlier choice is locked or unknown gives way to the track picker.
    Signal<>* activateScreen(const Value& params = {}) override;
    void deactivateScreen() override;
    void onTransitionRender() override;
    void onScreenReady() override;
    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;
    bool closeExternalWindow() override;

protected:
    void construct() override;
    Ref<ALevel> getLevel(int type) override;
    void onStateReady() override;
    bool onBackKeyPressed() override;
    void onExternalWindowWillOpen() override;
    void onExternalWindowWillClose() override;
    void onExternalWindowClosed() override;

private:
    void initLevelPicker();
    void initVehiclePicker();
    // The carousels' index and taps.
    void levelIndexChanged(int index);
    void vehicleIndexChanged(int index);
    void onLevelItemClick(int lastIndex, int index);
    void onVehicleItemClick(int lastIndex, int index);
    void addButtons();
    void addCurrencies();

    // How each state stands when it is entered at once, not by a move.
    void setToLevelPickState();
    void setToVehiclePickState();
    void setToGarageState();
    /// Locks the controls, and gives the callback that ends the move.
    Callback<> beginMove(State target);
    void endMove(State target);
    /// While either carousel scrolls, the back and price buttons take no touches; during a move, nothing does.
    void onScrollingList();
    void checkShareButtonVisibility();
    void askForVideo();
    void showBanner() const;
    static void hideBanner();

    VehiclePickLevel& garage() const;

    State _state = LEVEL_PICK_STATE;
    bool _animating = false;
    GarageBackdrop _backdrop{*this};
    SetUpMoves _moves{_backdrop};

    Ref<Picker> _levelPicker;
    Ref<Picker> _vehiclePicker;
    Ref<Button> _backButton;
    Ref<Button> _playButton;
    Ref<Button> _unlockShareButton;
    Ref<VideoButtons> _videoButtons;
    Ref<CurrencyDisplay> _currencyDisplay;
};

}  // namespace trx
