#pragma once

#include "platform/core/Value.hpp"

#include <string_view>

namespace trx {

class DisplayObject;

/// What events and touches share on their way up the display list.
class Bubbling {
public:
    /// The remaining listeners of the present object still hear it; its parents do not.
    void stopPropagation() { _stopped = true; }
    /// Nobody else hears it.
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }

    bool stopped() const { return _stopped; }
    bool stoppedAtOnce() const { return _stoppedAtOnce; }

private:
    bool _stopped = false;
    bool _stoppedAtOnce = false;
};

/// A named event of the display list. See DisplayObject::on() and dispatchEvent().
struct Event : Bubbling {
    static constexpr const char* TRIGGERED = "triggered";

    std::string_view type;
    bool bubbles = false;
    Value data;
    /// The object that dispatched it.
    DisplayObject* target = nullptr;
};

}  // namespace trx
