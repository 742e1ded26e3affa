#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"
#include "platform/display/Easing.hpp"

namespace trx {

class DisplayObject;

/// Slides and fades a control between its place and one beyond the stage's edge, where it is hidden. Times are in
/// seconds; a slide out and a later slide in may be asked for together.
class Slider {
public:
    Slider() = default;
    Slider(DisplayObject* control, Point home, Point away);

    /// At once, ending any slide.
    void setShown(bool shown) const;
    void slideIn(double delay, double seconds, Easing easing = easeOut) const;
    void slideOut(double delay, double seconds) const;

private:
    Ref<DisplayObject> _control;
    Point _home;
    Point _away;
};

}  // namespace trx
