#pragma once

#include "platform/core/Owner.hpp"

#include <functional>
#include <type_traits>

namespace trx {

/// A function that belongs to an Owner and does nothing once that owner has ended. Written `{this, &Class::method}`
/// or `{this, [this] { ... }}`. The function takes either all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class T, class Function>
    Callback(T* owner, Function function) : _lifetime(owner->lifetime()) {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                _function = std::move(function);
            } else {
                _function = [function = std::move(function)](Args...) mutable { function(); };
            }
        } else if constexpr (std::is_invocable_v<Function, T*, Args...>) {
            _function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            _function = [owner, function](Args...) { (owner->*function)(); };
        }
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return _lifetime.alive(); }
    bool belongsTo(const Owner& owner) const { return _lifetime == owner.lifetime(); }

    void operator()(Args... args) const {
        if (_lifetime.alive()) _function(std::forward<Args>(args)...);
    }

private:
    Lifetime _lifetime;
    std::function<void(Args...)> _function;
};

}  // namespace trx
