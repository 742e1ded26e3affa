#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// The first id that `accept` likes on a walk once around a list, in steps of +1 or -1, that ends on `start`.
/// An id that is not in the list stands on its first entry.
template <class Predicate>
std::optional<std::string> walkAround(const std::vector<std::string>& ids, std::string_view start, int step,
                                      Predicate accept) {
    const auto count = std::ssize(ids);
    auto index = (std::ranges::find(ids, start) - ids.begin()) % count;
    for (int visited = 0; visited < count; ++visited) {
        index = (index + step + count) % count;
        if (accept(ids[index])) return ids[index];
    }
    return std::nullopt;
}

}  // namespace trx
