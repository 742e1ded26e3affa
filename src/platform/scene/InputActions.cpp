/*
 * Answers whether a named action is going on, from two lists: key bindings, whose flags
 * handleKey() sets, and holds taken by other objects. Both are searched at each query, so no count
 * is kept of how many sources share an action. Deactivation of the application releases both
 * kinds.
 */
#include "platform/scene/InputActions.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/runtime/Lifecycle.hpp"

#include <algorithm>

namespace trx {

InputActions& InputActions::getInstance() {
    return singleton<InputActions>();
}

InputActions::InputActions() {
    Input::getInstance().key.add(this, &InputActions::handleKey);
    // A release that happens in the background never arrives.
    Lifecycle::getInstance().deactivated.add(this, &InputActions::resetActions);
}

bool InputActions::isDoing(std::string_view action, int channel) const {
    const auto pressed = [&](const KeyBinding& key) { return key.down && key.action.matches(action, channel); };
    // A holder that has ended no longer counts, even before release() sweeps its hold away.
    const auto held = [&](const Hold& hold) { return hold.holder.alive() && hold.action.matches(action, channel); };
    return std::ranges::any_of(_keys, pressed) || std::ranges::any_of(_holds, held);
}

void InputActions::resetActions() {
    for (KeyBinding& binding : _keys) binding.down = false;
    _holds.clear();
}

void InputActions::addKeyAction(std::string action, Key key, int channel) {
    _keys.push_back({{std::move(action), channel}, key});
}

void InputActions::resetAllKeyActions() {
    // The pressed flags go with the bindings, so a bound key that is down stops acting.
    _keys.clear();
}

void InputActions::hold(const Owner& holder, std::string_view action, int channel) {
    _holds.push_back({{std::string(action), channel}, holder.lifetime()});
}

void InputActions::release(const Owner& holder) {
    std::erase_if(_holds, [&](const Hold& hold) { return !hold.holder.alive() || hold.holder == holder.lifetime(); });
}

void InputActions::handleKey(const KeyEvent& event) {
    for (KeyBinding& binding : _keys) {
        // No early exit, since one key may be bound to several actions.
        if (binding.key == event.key) binding.down = event.down;
    }
}

}  // namespace trx
