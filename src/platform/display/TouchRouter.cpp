/*
 * Sends each finger's changes along the chain of objects fixed when it began, and the hovering
 * mouse's along a chain found anew each time. Chains are weak, so listeners may dispose objects on
 * the way. State is updated before listeners run, because they can call back into the router.
 */
#include "platform/display/TouchRouter.hpp"

#include "platform/display/Sprite.hpp"

#include <algorithm>

namespace trx {

namespace {
/// Whether the object still hangs from `root`, with nothing untouchable on the way.
bool takesTouches(const DisplayObject* object, const DisplayObject* root) {
    while (object && object->touchable() && object != root) object = object->parent();
    // An untouchable object or a lost parent stops the walk short of the root.
    return object == root;
}
}  // namespace

TouchRouter::Chain TouchRouter::chainFrom(DisplayObject* target) {
    Chain chain;
    for (; target; target = target->parent()) chain.emplace_back(target);
    return chain;
}

void TouchRouter::deliver(Touch touch, const Chain& chain, const Chain& hearers) {
    touch.chain = chain;
    // A real release is judged anew for each hearer; an end that came in cancelled stays so for
    // all.
    const bool lifted = touch.phase == TouchPhase::Ended && !touch.cancelled;
    for (const auto& hearer : hearers) {
        if (!hearer || touch.stopped()) continue;
        // Meanwhile another finger may have taken the hearer's screen away: it must let go, but not act.
        if (lifted) touch.cancelled = !takesTouches(hearer, chain.back());
        hearer->touched.dispatchUntil([&] { return touch.stoppedAtOnce(); }, touch);
    }
}

std::vector<TouchRouter::Finger>::iterator TouchRouter::find(int id) {
    return std::ranges::find_if(_fingers, [id](const Finger& finger) { return finger.last.id == id; });
}

void TouchRouter::route(int id, TouchPhase phase, Point position, bool cancelled) {
    if (phase == TouchPhase::Hover) return hover(id, position);
    if (phase == TouchPhase::Began) {
        proceed(id, TouchPhase::Ended, position, true);  // in case its end was lost
        // A miss still adds a finger, with an empty chain, so it can be captured later.
        _fingers.push_back({{{}, id, phase, position, position, position}, chainFrom(_root.hitTest(position))});
    }
    proceed(id, phase, position, cancelled);
}

void TouchRouter::proceed(int id, TouchPhase phase, Point position, bool cancelled) {
    const auto finger = find(id);
    // Changes of an unknown finger are dropped, such as moves after cancelAll().
    if (finger == _fingers.end()) return;
    finger->last.phase = phase;
    finger->last.previousPosition = std::exchange(finger->last.position, position);
    finger->last.cancelled = cancelled;

    // The copy also keeps the chain alive for the span in the touch, even once the finger is
    // erased.
    const Finger now = *finger;  // listeners may capture or cancel it
    if (phase == TouchPhase::Ended) _fingers.erase(finger);
    deliver(now.last, now.chain, now.chain);
}

void TouchRouter::hover(int id, Point position) {
    const Touch touch{{}, id, TouchPhase::Hover, position, position, position};
    const Chain now = chainFrom(_root.hitTest(position));
    const Chain before = std::exchange(_hovered, now);
    // The old chain hears the new one as the touch's place. Moving from a button to its panel, the
    // button finds isOn() false, while the panel finds it true and then hears the ordinary Hover
    // too.
    if (!before.empty() && (now.empty() || before.front().get() != now.front().get())) deliver(touch, now, before);
    deliver(touch, now, now);
}

void TouchRouter::capture(int id, DisplayObject& captor) {
    const auto finger = find(id);
    if (finger == _fingers.end()) return;
    // The finger stays listed with its new chain, so its next change goes to the captor. If a list
    // captures a touch on its button, the button hears the cancelled end, but the list's ancestors
    // do not.
    const Chain before = std::exchange(finger->chain, chainFrom(&captor));
    Chain losers = before;
    std::erase_if(losers, [&](const auto& object) { return captor.isWithin(object); });

    Touch end = finger->last;
    end.phase = TouchPhase::Ended;
    end.cancelled = true;
    deliver(end, before, losers);
}

// Ends, as proceed() erases each finger before its listeners run.
void TouchRouter::cancelAll() {
    while (!_fingers.empty()) proceed(_fingers.back().last.id, TouchPhase::Ended, _fingers.back().last.position, true);
}

bool TouchRouter::wantsHandCursor() const {
    const auto asks = [](const auto& object) { return object && object->useHandCursor() && object->touchable(); };
    return std::ranges::any_of(_hovered, asks);
}

}  // namespace trx
