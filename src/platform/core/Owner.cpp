/*
 * Shares one counted State between an owner and its Lifetime copies; the last holder deletes it.
 */
#include "platform/core/Owner.hpp"

namespace trx {

Lifetime::Lifetime(State* state) : _state(state) {
    if (_state) ++_state->holders;
}

Lifetime::~Lifetime() {
    if (_state && --_state->holders == 0) delete _state;
}

Lifetime Owner::lifetime() const {
    // Once the owner has ended no State is made, so late callers get a dead Lifetime.
    if (!_lifetime._state && !_ended) _lifetime = Lifetime(new Lifetime::State);
    return _lifetime;
}

void Owner::cancelCallbacks() {
    if (_lifetime._state) _lifetime._state->alive = false;
    _lifetime = {};
}

void Owner::endLifetime() {
    _ended = true;
    cancelCallbacks();
}

}  // namespace trx
