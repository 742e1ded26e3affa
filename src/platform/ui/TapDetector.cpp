/*
 * Turns a control's touches into taps: the first touch to begin is followed by its id until it
 * ends, and others are ignored meanwhile. It is forgotten when the control leaves the stage, or
 * gets a touch event while disabled.
 */
#include "platform/ui/TapDetector.hpp"

#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/ui/Control.hpp"

namespace trx::ui {

TapDetector::TapDetector(Control& control) : _control(control) {
    control.touched.add(this, &TapDetector::follow);
    control.removedFromStage.add(this, [this] { _touchId.reset(); });
}

void TapDetector::follow(const Touch& touch) {
    Stage* stage = _control.stage();
    if (!_control.enabled() || !stage) {
        _touchId.reset();
    } else if (!_touchId) {
        if (touch.phase == TouchPhase::Began) _touchId = touch.id;
    } else if (touch.id == _touchId && touch.phase == TouchPhase::Ended) {
        // Reset before the dispatch, so that listeners find pressed() false.
        _touchId.reset();
        if (!touch.cancelled && _control.contains(stage->hitTest(touch.position))) {
            tapped.dispatch(touch.positionIn(_control));
        }
    }
}

}  // namespace trx::ui
