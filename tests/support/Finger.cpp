/*
 * Plays a scripted touch by dispatching each change as a fraction of the stage's area, then
 * running a frame, so that one phase has had its frame before the next is sent.
 */
#include "support/Finger.hpp"

#include "platform/display/Stage.hpp"

namespace trx {

Finger& Finger::down(Point position) {
    _position = position;
    send(TouchPhase::Began);
    return *this;
}

Finger& Finger::moveBy(Point distance, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // A distance of 100 over 4 frames moves 25 in each; with 0 frames nothing is divided or
        // sent.
        _position += distance / frames;
        send(TouchPhase::Moved);
    }
    return *this;
}

void Finger::up() {
    send(TouchPhase::Ended);
}

Point Finger::centreOf(const DisplayObject& object) {
    return object.localToGlobal(object.localBounds().center());
}

void Finger::send(TouchPhase phase) {
    const Rectangle stage = Stage::getInstance().area();
    Input::getInstance().touch.dispatch({_id, phase, {_position.x / stage.width, _position.y / stage.height}});
    _nextFrame();
}

}  // namespace trx
