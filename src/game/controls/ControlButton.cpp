/*
 * Turns the touches of a ControlButtonView into one held input action. The view reports each
 * touch, and the button counts the fingers to decide when to switch the action.
 */
#include "game/controls/ControlButton.hpp"

#include "platform/display/Touch.hpp"

namespace trx {

Ref<ControlButtonView> ControlButton::defaultControlButtonView() {
    auto view = make<ControlButtonView>(Rectangle{0, 0, 60, 60});
    view->showTouchArea();
    return view;
}

// A null view is replaced by the default one, a shaded square of 60 by 60.
ControlButton::ControlButton(std::string name, Ref<ControlButtonView> view, VirtualButtonParams params)
    : VirtualButton(std::move(name), std::move(params)), _view(view ? view : defaultControlButtonView()) {}

void ControlButton::construct() {
    VirtualButton::construct();
    _view->touched.add(this, &ControlButton::handleTouch);
}

void ControlButton::onDispose() {
    _view->dispose();
    VirtualButton::onDispose();
}

void ControlButton::setShowTouchArea(bool show) {
    _showTouchArea = show;
    if (show) _view->showTouchArea();
}

// With two fingers down, lifting the first leaves one id in the list and the action stays on;
// lifting the second empties it and switches the action off. The id is erased before the check for
// that reason. Other phases, such as moves, change nothing.
void ControlButton::handleTouch(Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        _fingers.push_back(touch.id);
        triggerOn();
        onTouchBeginCallback(touch);
    } else if (touch.phase == TouchPhase::Ended) {
        std::erase(_fingers, touch.id);
        if (_fingers.empty()) triggerOff();
        onTouchEndCallback(touch);
    }
}

}  // namespace trx
