/*
 * Swaps one screen for another and keeps a stack of what to return to. Root changes, pushes and
 * pops all go through show(), which makes, restores, sizes and lays out the new screen before
 * anything moves; endTransition() then disposes the old one. Listeners to the shown screen belong
 * to _activeListeners, so one call drops them at the next change.
 */
#include "platform/ui/StackScreenNavigator.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Tween.hpp"
#include "platform/ui/KeyStack.hpp"

namespace trx::ui {

namespace {
constexpr double slideSeconds = 0.3;
}

const StackScreenNavigator::Item& StackScreenNavigator::itemOf(const std::string& id) const {
    const auto found = _items.find(id);
    if (found == _items.end()) throw ArgumentError("[StackScreenNavigator] there is no screen " + id);
    return found->second;
}

void StackScreenNavigator::setRootScreen(const std::string& id) {
    show({id, {}}, 0);
    // Cleared last, so that an unknown id throws with the stack untouched.
    _stack.clear();
}

void StackScreenNavigator::pushScreen(const std::string& id, Value savedData) {
    // Throws for an unknown id before the stack grows.
    itemOf(id);
    if (_active) _stack.push_back({_activeID, std::move(savedData)});
    show({id, {}}, 1);
}

void StackScreenNavigator::popScreen() {
    if (_stack.empty()) return;
    const Visit visit = std::move(_stack.back());
    _stack.pop_back();
    show(visit, -1);
}

void StackScreenNavigator::show(const Visit& visit, int direction) {
    const Item& item = itemOf(visit.id);
    const Point box = size();
    _activeListeners.cancelCallbacks();
    // A screen still sliding out from an earlier change goes at once.
    _leaving.disposeAndReset();
    _leaving = std::exchange(_active, item.make());
    _activeID = visit.id;

    if (!visit.savedData.isNone()) _active->restore(visit.savedData);
    _active->setSize(box.x, box.y);
    listenTo(*_active, item);
    addChild(_active)->validate();
    if (direction == 0 || !_leaving) return endTransition();

    // Neither screen takes touches while it slides.
    _leaving->setTouchable(false);
    _active->setTouchable(false);
    // At a width of 480, a push starts the new screen at 480 and sends the old one to -480; a pop
    // mirrors this.
    _active->setX(direction * box.x);
    // The old screen may itself still be sliding in, and that tween would compete for its x.
    removeTweens(_leaving);
    tween(_leaving.get(), slideSeconds).ease(easeOut).to(Prop::X, -direction * box.x);
    tween(_active.get(), slideSeconds).ease(easeOut).to(Prop::X, 0).onComplete({this, [this] { endTransition(); }});
}

void StackScreenNavigator::listenTo(Screen& screen, const Item& item) {
    for (const auto& [type, id] : item.pushEvents) {
        screen.on(type).add(&_activeListeners, [this, id = id](const Event& event) { pushScreen(id, event.data); });
    }
    screen.on(item.popEvent).add(&_activeListeners, [this] { popScreen(); });
}

void StackScreenNavigator::endTransition() {
    _leaving.disposeAndReset();
    _active->setTouchable(true);
    // Registered only after the slide, and under _activeListeners, so the next show() cancels it
    // too.
    if (_active->backButtonHandler()) KeyStack::pushBackButton(&_activeListeners, _active->backButtonHandler());
    _active->dispatchEvent(Screen::TRANSITION_IN_COMPLETE);
}

void StackScreenNavigator::onDispose() {
    _activeListeners.cancelCallbacks();
    Control::onDispose();
}

Point StackScreenNavigator::layOut() {
    const Point box = sizeOr({});
    setClipRect(Rectangle{0, 0, box.x, box.y});
    if (_active) _active->setSize(box.x, box.y);
    return box;
}

}  // namespace trx::ui
