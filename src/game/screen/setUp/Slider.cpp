/*
 * Moves a control between two places with one tween for position and alpha, and switches its
 * visibility at the slide's start or end. setShown() jumps to the same end states.
 */
#include "game/screen/setUp/Slider.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Tween.hpp"

namespace trx {

namespace {

Tween& slide(DisplayObject* control, Point to, double alpha, double delay, double seconds) {
    return tween(control, seconds).delay(delay).to(Prop::X, to.x).to(Prop::Y, to.y).to(Prop::Alpha, alpha);
}

}  // namespace

Slider::Slider(DisplayObject* control, Point home, Point away) : _control(control), _home(home), _away(away) {
    setShown(false);
}

void Slider::setShown(bool shown) const {
    // Otherwise a slide still under way would move the control off again.
    removeTweens(_control);
    _control->setPosition(shown ? _home : _away);
    _control->setAlpha(shown ? 1 : 0);
    _control->setVisible(shown);
}

void Slider::slideIn(double delay, double seconds, Easing easing) const {
    DisplayObject* control = _control;
    // Set when the slide starts and not when it is asked for, so that an earlier slide out can
    // finish during the delay.
    const auto setOff = [control, from = _away] {
        control->setPosition(from);
        control->setAlpha(0);
        control->setVisible(true);
    };
    slide(control, _home, 1, delay, seconds).ease(easing).onStart({control, setOff});
}

void Slider::slideOut(double delay, double seconds) const {
    DisplayObject* control = _control;
    // Hidden only on arrival, so that the fade is seen.
    slide(control, _away, 0, delay, seconds).ease(easeIn).onComplete({control, [control] {
                                                                          control->setVisible(false);
                                                                      }});
}

}  // namespace trx
