/*
 * Keeps listeners in a shared list that insert() replaces instead of changing, so whoever still
 * holds the old list can finish walking it. Removal only clears a listener's owner, which shows as
 * dead in old and new lists alike; the next insertion that succeeds leaves the dead entries out.
 */
#include "platform/core/Signal.hpp"

#include <algorithm>

namespace trx {

SignalBase::~SignalBase() {
    removeAll();
}

void SignalBase::insert(std::shared_ptr<Listener> listener) {
    auto living = std::make_shared<Listeners>();
    if (_listeners) {
        for (const auto& other : *_listeners) {
            if (!other->owner.alive()) continue;
            // The same owner and key count as a duplicate, and the current list stays as it is.
            // Listeners with an empty key are never matched.
            if (other->owner == listener->owner && other->key == listener->key && other->key != Key{}) return;
            living->push_back(other);
        }
    }
    living->push_back(std::move(listener));
    _listeners = std::move(living);
}

void SignalBase::removeMatching(const Owner* owner, const Key& key) {
    if (!_listeners) return;
    const Lifetime lifetime = owner->lifetime();
    for (const auto& listener : *_listeners) {
        if (listener->owner == lifetime && (key == Key{} || listener->key == key)) listener->owner = {};
    }
}

void SignalBase::remove(const Owner* owner) {
    removeMatching(owner, Key{});
}

void SignalBase::removeAll() {
    if (!_listeners) return;
    // Clearing the owners first also silences listeners in a list that is held elsewhere.
    for (const auto& listener : *_listeners) listener->owner = {};
    _listeners.reset();
}

int SignalBase::numListeners() const {
    if (!_listeners) return 0;
    return static_cast<int>(std::ranges::count_if(*_listeners, [](const auto& each) { return each->owner.alive(); }));
}

}  // namespace trx
