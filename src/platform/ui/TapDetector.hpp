#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Signal.hpp"

#include <optional>

namespace trx {
struct Touch;
}

namespace trx::ui {

class Control;

/// Follows one touch at a time on a control. A tap is a touch that begins and ends on the control, however far it
/// went in between, unless a scroller has taken it for a drag.
class TapDetector : public Owner {
public:
    /// A member of `control`.
    explicit TapDetector(Control& control);

    /// Whether a finger is down on the control.
    bool pressed() const { return _touchId.has_value(); }

    /// Carries where it ended, in the control's space.
    Signal<Point> tapped;

private:
    void follow(const Touch& touch);

    Control& _control;
    std::optional<int> _touchId;
};

}  // namespace trx::ui
