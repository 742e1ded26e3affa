/*
 * Runs a press through the handlers, newest first, until one consumes it, and remembers consumed
 * keys to withhold their releases.
 */
#include "platform/ui/KeyStack.hpp"

#include "platform/core/Singleton.hpp"

namespace trx::ui {

KeyStack::KeyStack() {
    Input::getInstance().keyCapture.add(this, &KeyStack::offer);
}

void KeyStack::push(Callback<KeyEvent&> handler) {
    auto& handlers = singleton<KeyStack>()._handlers;
    std::erase_if(handlers, [](const auto& other) { return !other; });
    handlers.insert(handlers.begin(), std::move(handler));
}

void KeyStack::pushBackButton(Owner* owner, Callback<> onBack) {
    push({owner, [onBack](KeyEvent& event) {
              if (event.key != Key::Escape && event.key != Key::DeviceBack) return;
              event.consumed = true;
              // Repeats of a held key are consumed too, but go back only once.
              if (!event.repeat) onBack();
          }});
}

void KeyStack::offer(KeyEvent& event) {
    if (!event.down) {
        // A key that the game saw go down must reach it going up, or it would stay held.
        event.consumed = std::erase(_consumedPresses, event.key) > 0;
        return;
    }
    // A handler may push another one, so the loop runs over a copy.
    for (const auto& handler : std::vector(_handlers)) {
        handler(event);
        if (event.consumed) break;
    }
    // If the first press went through, its release must too, even when a later repeat is consumed.
    if (event.consumed && event.repeat) return;
    std::erase(_consumedPresses, event.key);
    if (event.consumed) _consumedPresses.push_back(event.key);
}

}  // namespace trx::ui
