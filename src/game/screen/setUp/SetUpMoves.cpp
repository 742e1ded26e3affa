/*
 * Lays out each move as tweens and slides that are started together, with their delays as the
 * timeline. A swap of pickers chains two halves through a callback, while the moves to and from
 * the garage overlap their parts. Pickers are captured by reference and must live until the move
 * ends. The sliders in `buttons` must have been given their controls before any of this runs.
 */
#include "game/screen/setUp/SetUpMoves.hpp"

#include "game/level/VehiclePickLevel.hpp"
#include "game/screen/setUp/GarageBackdrop.hpp"
#include "game/screen/setUp/Picker.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Sprite3D.hpp"
#include "platform/display/Tween.hpp"

namespace trx {

namespace {

// A quarter turn, at which the flat picker shows no face.
constexpr double edgeOn = pi / 2;
/// Where a picker is when it stands edge-on: nearer to the viewer between pickers, above its place beside the garage.
constexpr double swapDepth = -200;
constexpr double garageRise = 250;

// The garage's own buttons.
constexpr double garageButtonSeconds = 0.3;
constexpr double garageButtonSpread = 0.2;

}  // namespace

void SetUpMoves::showPicker(VehiclePickLevel& garage) {
    buttons.back.setShown(true);
    buttons.play.setShown(false);
    buttons.share.setShown(false);
    garage.setBtnsToAnimIn();
    // The same blur that animatePickerInFromGarage() ends with.
    _backdrop.freeze(1);
}

void SetUpMoves::showGarage() {
    for (const Slider& button : {buttons.back, buttons.play, buttons.share}) button.setShown(true);
    _backdrop.thaw();
}

void SetUpMoves::swapPickers(Picker& from, Picker& to, Turn turn, Callback<> end) {
    to.prepareCards();  // read while the other turns away
    // Both halves get the same turn: Forwards takes `from` from 0 to a quarter turn and brings
    // `to` from minus a quarter turn to 0, so the motion seems to go on in one direction. `end`
    // runs after about 0.6 + 1 seconds.
    animatePickerOut(from, turn, {this, [this, &to, turn, end] { animatePickerIn(to, turn, end); }});
}

void SetUpMoves::animatePickerOut(Picker& picker, Turn turn, Callback<> end) {
    picker.priceSlider().slideOut(0, 0.3);
    buttons.back.slideOut(0, 0.3);
    tween(&picker.drum(), 0.6)
        .ease(easeInBack)
        .to(Prop::Z, swapDepth)
        .to(Prop::RotationX, static_cast<int>(turn) * edgeOn)
        .onComplete({this, [&picker, end] {
                         // Before end(), which may start the next picker; this also turns the
                         // hidden drum flat again.
                         picker.setShown(false);
                         end();
                     }});
}

void SetUpMoves::animatePickerIn(Picker& picker, Turn turn, Callback<> end) {
    picker.priceSlider().slideIn(0.6, 0.4);
    buttons.back.slideIn(0.6, 0.4);

    Sprite3D& drum = picker.drum();
    drum.setVisible(true);
    // setShown(false) left the drum at rest, so the edge-on pose is set by hand before the tween.
    drum.setZ(swapDepth);
    drum.setRotationX(-static_cast<int>(turn) * edgeOn);
    // Ends at 1 second, together with the slides above (0.6 + 0.4).
    tween(&drum, 1).ease(easeOutElastic).to(Prop::Z, 0).to(Prop::RotationX, 0).onComplete({this, std::move(end)});
}

void SetUpMoves::animatePickerOutToGarage(Picker& from, VehiclePickLevel& garage, Callback<> end) {
    from.priceSlider().slideOut(0, 0.4);
    buttons.back.slideOut(0, 0.4);
    tween(&from.drum(), 0.6)
        .ease(easeIn)
        .to(Prop::Y, from.restPlace().y - garageRise)
        .to(Prop::Alpha, 0)
        .to(Prop::RotationX, edgeOn)
        .onComplete(
            {this, [&from] {
                 from.setShown(false);
                 Picker::putAwayCards();  // before the garage's blur, which takes a pair of stage-sized pictures
             }});

    // The back button is away by 0.4 and returns from 0.6 with the garage's other two.
    buttons.back.slideIn(0.6, 0.4);
    buttons.play.slideIn(0.6, 0.4);
    buttons.share.slideIn(0.6, 0.4, easeOutBack);
    garage.animateBtnsIn(garageButtonSeconds, garageButtonSpread, 1);
    // `end` hangs on the backdrop and not on the drum, which is done at 0.6 while the buttons
    // slide until 1.
    _backdrop.blurTo(0, 0.5, 0.5, {this, [this, end] {
                                       _backdrop.thaw();
                                       end();
                                   }});
}

void SetUpMoves::animatePickerInFromGarage(Picker& to, VehiclePickLevel& garage, Callback<> end) {
    to.prepareCards();  // the picker shows after the garage's buttons have gone
    garage.animateBtnsOut(garageButtonSeconds, garageButtonSpread, 0);
    // Gone by 0.9, so the back button is free to return at 1.
    for (const Slider& button : {buttons.back, buttons.play, buttons.share}) button.slideOut(0.5, 0.4);
    delayCall(0.5, {this, [this] {
                        _backdrop.freeze(0);
                        _backdrop.blurTo(1, 0, 0.4);
                    }});

    buttons.back.slideIn(1, 0.3);
    to.priceSlider().slideIn(1, 0.3);
    Sprite3D& drum = to.drum();
    drum.setVisible(true);
    // Visible but clear, so that it stays unseen through the tween's delay. The pose is the one in
    // which animatePickerOutToGarage() leaves off.
    drum.setAlpha(0);
    drum.setY(to.restPlace().y - garageRise);
    drum.setRotationX(edgeOn);
    // Ends at 0.8 + 0.5 = 1.3 seconds, as do the two slides that start at 1.
    tween(&drum, 0.5)
        .delay(0.8)
        .ease(easeOut)
        .to(Prop::Y, to.restPlace().y)
        .to(Prop::Alpha, 1)
        .to(Prop::RotationX, 0)
        .onComplete({this, std::move(end)});
}

}  // namespace trx
