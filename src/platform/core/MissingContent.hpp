#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// The pictures, sounds and texts that were asked for in vain. Play goes on without them; tests expect there to be
/// none.
class MissingContent {
public:
    /// The empty name is how callers ask for nothing, and is not noted.
    static void note(std::string_view name);
    /// Passes on the result of a look-up, noting its name if it is null.
    template <class T>
    static T* unless(T* found, std::string_view name) {
        if (!found) note(name);
        return found;
    }

    /// Each once.
    static const std::vector<std::string>& names();

private:
    std::vector<std::string> _names;
};

}  // namespace trx
