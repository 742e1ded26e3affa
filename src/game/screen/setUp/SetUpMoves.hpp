#pragma once

#include "game/screen/setUp/Slider.hpp"
#include "platform/core/Callback.hpp"

namespace trx {

class GarageBackdrop;
class Picker;
class VehiclePickLevel;

/// The choreography of the set-up screen: where its controls stand with a picker or in the garage, and the moves from
/// one to the next. Each move calls back once, at its end.
class SetUpMoves : public Owner {
public:
    struct Buttons {
        Slider back;
        Slider play;
        Slider share;
    };
    /// The way that the pickers turn about their horizontal axis.
    enum class Turn { Forwards = 1, Backwards = -1 };

    explicit SetUpMoves(GarageBackdrop& backdrop) : _backdrop(backdrop) {}

    // At once.
    void showPicker(VehiclePickLevel& garage);
    void showGarage();

    void swapPickers(Picker& from, Picker& to, Turn turn, Callback<> end);
    void animatePickerOutToGarage(Picker& from, VehiclePickLevel& garage, Callback<> end);
    void animatePickerInFromGarage(Picker& to, VehiclePickLevel& garage, Callback<> end);

    Buttons buttons;

private:
    /// The picker turns edge-on and out of sight.
    void animatePickerOut(Picker& picker, Turn turn, Callback<> end);
    /// The picker turns in from edge-on, the other way round from the one that turned out.
    void animatePickerIn(Picker& picker, Turn turn, Callback<> end);

    GarageBackdrop& _backdrop;
};

}  // namespace trx
