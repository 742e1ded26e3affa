/*
 * Keeps the active and exit state and announces its changes, each listener behind the error edge.
 * Saving is announced last, after the listeners of deactivation or exit.
 */
#include "platform/runtime/Lifecycle.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {
void announce(const Signal<>& signal) {
    signal.dispatchAround([](const auto& call) { guarded(call); });
}
}  // namespace

Lifecycle& Lifecycle::getInstance() {
    return singleton<Lifecycle>();
}

void Lifecycle::setActive(bool active) {
    if (active == _active) return;
    // Set before the announcement, so that listeners already see the new state.
    _active = active;
    announce(active ? activated : deactivated);
    if (!active) announce(lastChanceToSave);
}

void Lifecycle::announceExit() {
    _exitRequested = true;
    announce(exiting);
    announce(lastChanceToSave);
}

}  // namespace trx
