#pragma once

#include "platform/display/Event.hpp"
#include "platform/runtime/Input.hpp"

#include <span>

namespace trx {

/// One change of one finger (or of the mouse), bubbling from the object that it began on through what were that
/// object's ancestors then. When the hovering mouse leaves an object, that object hears one last Hover for which
/// isOn() is false.
struct Touch : Bubbling {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In stage points: now, at the last change, and where it began.
    Point position;
    Point previousPosition;
    Point startPosition;
    /// An Ended that is no release: the window lost the touch, someone captured it, or the hearer has left the stage or
    /// become untouchable since it began. Reset, but do not act.
    bool cancelled = false;
    /// The touched object first, the stage last.
    std::span<const Weak<DisplayObject>> chain;

    /// Null if it has been disposed meanwhile.
    DisplayObject* target() const { return chain.empty() ? nullptr : chain.front().get(); }
    /// Whether the touch is on `object` or on something inside it.
    bool isOn(const DisplayObject* object) const;
    Point positionIn(const DisplayObject& space) const;
};

}  // namespace trx
