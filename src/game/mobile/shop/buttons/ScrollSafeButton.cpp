#include "game/mobile/shop/buttons/ScrollSafeButton.hpp"

#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"

namespace trx {

void ScrollSafeButton::onTouch(Touch& touch) {
    // A touch can only begin while it is being followed if its end came while the button was disabled.
    if (touch.phase == TouchPhase::Began && _touchPointID.value_or(touch.id) == touch.id) {
        _touchPointID = touch.id;
        return press();
    }
    if (_touchPointID != touch.id) {
        if (stopTouchEventPropagation) touch.stopPropagation();
        return;
    }

    const bool over = !touch.cancelled && contains(Stage::getInstance().hitTest(touch.position));
    if (touch.phase == TouchPhase::Moved) {
        over || keepDownStateOnRollOut ? press() : resetContents();
    } else if (touch.phase == TouchPhase::Ended) {
        _touchPointID.reset();
        over ? onReleased() : resetContents();
    }
}

void ScrollSafeButton::press() {
    showPressedLook();
    onPressed();
}

}  // namespace trx
