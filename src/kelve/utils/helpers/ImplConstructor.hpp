#pragma once

#include "platform/core/Errors.hpp"

#include <utility>

namespace trx {

struct ImplConstructor {
    /// Calls `func` with up to 22 arguments and gives its result. With more it calls nothing and throws a StateError.
    template <class Function, class... Args>
    static decltype(auto) _excuteFunction(Function&& func, Args&&... args) {
        if (sizeof...(Args) > 22) {
            throw StateError("Not implemented yet. Maximal number of injected arguments in constructor is 22");
        }
        return std::forward<Function>(func)(std::forward<Args>(args)...);
    }
};

}  // namespace trx
