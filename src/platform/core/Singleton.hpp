#pragma once

namespace trx {

namespace detail {
void registerSingleton(void (*end)());

template <class T>
inline T* singletonSlot = nullptr;
}  // namespace detail

/// The one T of this run of the game, made on first use. All state that outlives a screen (services, caches, pools,
/// changeable "static" values) lives in one of these and never in a global, so that a test can quit and start again.
template <class T>
T& singleton() {
    if (!detail::singletonSlot<T>) {
        detail::singletonSlot<T> = new T();
        detail::registerSingleton([] {
            delete detail::singletonSlot<T>;
            detail::singletonSlot<T> = nullptr;
        });
    }
    return *detail::singletonSlot<T>;
}

/// The one T if it has been made, else null: for teardown code that must not bring it into being.
template <class T>
T* existingSingleton() {
    return detail::singletonSlot<T>;
}

/// Ends all singletons, newest first, and frees the objects that they held.
void endSingletons();

}  // namespace trx
