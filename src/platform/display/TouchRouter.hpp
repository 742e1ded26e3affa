#pragma once

#include "platform/display/Touch.hpp"

#include <memory>
#include <vector>

namespace trx {

/// The stage's way of finding each touch its target, and of keeping it there until it ends.
class TouchRouter {
public:
    explicit TouchRouter(DisplayObject& root) : _root(root) {}

    /// `position` is in the root's space.
    void route(int id, TouchPhase phase, Point position, bool cancelled);
    void capture(int id, DisplayObject& captor);
    void cancelAll();
    /// Whether the pointer rests on something that asks for the hand cursor.
    bool wantsHandCursor() const;

private:
    using Chain = std::vector<Weak<DisplayObject>>;
    struct Finger {
        Touch last;
        Chain chain;
    };

    static Chain chainFrom(DisplayObject* target);
    /// Bubbles `touch` through `hearers`; `chain` is what it counts as being on.
    static void deliver(Touch touch, const Chain& chain, const Chain& hearers);
    std::vector<Finger>::iterator find(int id);
    void hover(int id, Point position);
    void proceed(int id, TouchPhase phase, Point position, bool cancelled);

    DisplayObject& _root;
    std::vector<Finger> _fingers;
    Chain _hovered;
};

}  // namespace trx
