#pragma once

#include "platform/core/Callback.hpp"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace trx {

/// The part of Signal that does not depend on its argument types.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    /// Removes one method listener.
    template <class Method>
    void remove(const Owner* owner, Method method) {
        removeMatching(owner, keyOf(method));
    }
    /// Removes all of an owner's listeners, lambdas included.
    void remove(const Owner* owner);
    void removeAll();
    int numListeners() const;

protected:
    /// The bytes of a pointer to a method; all zero for a lambda, which has no identity.
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener {
        Lifetime owner;  // dropped on removal, which a dispatch under way notices
        Key key{};
        bool once = false;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Function>
    static Key keyOf(const Function& function) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Function>) std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    void insert(std::shared_ptr<Listener> listener);

    /// Replaced, never changed, when a listener is added, so that a dispatch can hold on to the list it began with.
    std::shared_ptr<const Listeners> _listeners;

private:
    void removeMatching(const Owner* owner, const Key& key);
};

/// A list of listeners, each of which ends with its owner. A method is added at most once per owner.
///
/// During a dispatch anything may happen, the signal's own destruction included: listeners removed meanwhile are
/// skipped, and listeners added meanwhile wait for the next dispatch. Dispatching does not allocate.
template <class... Args>
class Signal : public SignalBase {
public:
    /// `function` is a method of the owner or a lambda; it takes either all of the arguments or none.
    template <class T, class Function>
    void add(T* owner, Function function) {
        listen(owner, std::move(function), false);
    }
    template <class T, class Function>
    void addOnce(T* owner, Function function) {
        listen(owner, std::move(function), true);
    }

    void dispatch(Args... args) const {
        dispatchUntil([] { return false; }, args...);
    }

    /// Dispatches, asking `stop` before each listener.
    template <class Predicate>
    void dispatchUntil(Predicate stop, Args... args) const {
        dispatchEach(
            stop, [](const auto& call) { call(); }, args...);
    }

    /// Dispatches, handing each listener's call to `around`, which makes it: `guarded`, so that a listener that
    /// throws keeps none of the others from their turn.
    template <class Around>
    void dispatchAround(Around around, Args... args) const {
        dispatchEach([] { return false; }, around, args...);
    }

private:
    template <class Predicate, class Around>
    void dispatchEach(Predicate&& stop, Around&& around, Args&... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (stop()) return;
            if (!listener->owner.alive()) continue;
            if (listener->once) listener->owner = {};
            around([&] { static_cast<const TypedListener&>(*listener).callback(args...); });
        }
    }

    struct TypedListener : Listener {
        Callback<Args...> callback;
    };

    template <class T, class Function>
    void listen(T* owner, Function function, bool once) {
        auto listener = std::make_shared<TypedListener>();
        listener->owner = owner->lifetime();
        listener->key = keyOf(function);
        listener->once = once;
        listener->callback = {owner, std::move(function)};
        insert(std::move(listener));
    }
};

}  // namespace trx
