/*
 * Holds key, touch and text events until FrameLoop reaches its input phase, then passes them to
 * Input's signals in the order they were posted. The announce() overloads also record which keys
 * and touches are held, and releaseAll() turns those records into closing events.
 */
#include "platform/runtime/InputQueue.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/Lifecycle.hpp"

namespace trx {

InputQueue& InputQueue::getInstance() {
    return singleton<InputQueue>();
}

InputQueue::InputQueue() {
    FrameLoop::getInstance().on(FrameLoop::Phase::Input).add(this, &InputQueue::deliver);
}

void InputQueue::post(Event event) {
    if (Lifecycle::getInstance().active()) _waiting.push_back(std::move(event));
}

// Needs Lifecycle still active, as post() would otherwise drop the releases. The first deliver()
// brings the held lists up to date; the loops only post, so neither list changes while it is
// walked.
void InputQueue::releaseAll() {
    deliver();
    for (const Key key : _heldKeys) post(KeyEvent{.key = key, .down = false});
    for (const RawTouch& touch : _heldTouches) post(RawTouch{touch.id, TouchPhase::Ended, touch.position, true});
    deliver();
}

void InputQueue::deliver() {
    // Goes by index and rereads the size, because a post() from a listener may move the vector's
    // storage.
    for (std::size_t index = 0; index < _waiting.size(); ++index) {
        const Event event = std::move(_waiting[index]);  // a listener may post more
        guarded([&] { std::visit([this](const auto& content) { announce(content); }, event); });
    }
    _waiting.clear();
}

void InputQueue::announce(KeyEvent event) {
    // Erasing first keeps a repeating key in the list once.
    std::erase(_heldKeys, event.key);
    if (event.down) _heldKeys.push_back(event.key);

    const Input& input = Input::getInstance();
    input.keyCapture.dispatchUntil([&] { return event.consumed; }, event);
    if (!event.consumed) input.key.dispatch(event);
}

void InputQueue::announce(RawTouch touch) {
    const bool wasHeld = std::erase_if(_heldTouches, [&](const RawTouch& held) { return held.id == touch.id; }) > 0;
    const bool continues = touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Hover;
    if (continues && !wasHeld) return;  // it began elsewhere, or has been cancelled
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Hover) _heldTouches.push_back(touch);
    Input::getInstance().touch.dispatch(touch);
}

void InputQueue::announce(const std::string& text) {
    Input::getInstance().text.dispatch(text);
}

}  // namespace trx
