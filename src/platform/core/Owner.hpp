#pragma once

#include <utility>

namespace trx {

/// Tells whether an Owner is still there. Cheap to copy, and safe to keep after the owner has gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : Lifetime(other._state) {}
    Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifetime();

    bool alive() const { return _state && _state->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    struct State {
        int holders = 0;
        bool alive = true;
    };

    explicit Lifetime(State* state);

    State* _state = nullptr;
};

/// Anything that listeners, timers, tweens and callbacks can belong to. They end when their owner does: at its
/// destruction or, for an Object, at its disposal. Derive from it, or hold one as a member to end a group early.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { endLifetime(); }

    Lifetime lifetime() const;

    /// Ends everything that belongs to this owner so far; it can own new things afterwards.
    void cancelCallbacks();

protected:
    /// Ends what belongs to this owner, and whatever is handed to it later.
    void endLifetime();

private:
    mutable Lifetime _lifetime;  // made on first use: most objects never own a callback
    bool _ended = false;
};

}  // namespace trx
