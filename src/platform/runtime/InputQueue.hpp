#pragma once

#include "platform/runtime/Input.hpp"

#include <string>
#include <variant>
#include <vector>

namespace trx {

/// Collects what the window or a script reports, and announces it through Input in the next input phase, each event
/// behind the error edge.
class InputQueue : public Owner {
public:
    /// A key, a touch or typed text.
    using Event = std::variant<KeyEvent, RawTouch, std::string>;

    static InputQueue& getInstance();

    InputQueue();

    /// Dropped while the application is deactivated.
    void post(Event event);
    /// Announces what waits, then ends every held key and touch: their releases would go to another window.
    void releaseAll();

private:
    void deliver();
    void announce(KeyEvent event);
    void announce(RawTouch touch);
    void announce(const std::string& text);

    std::vector<Event> _waiting;
    std::vector<Key> _heldKeys;
    std::vector<RawTouch> _heldTouches;
};

}  // namespace trx
