/*
 * Collects names in one list shared by the whole program, in the order first noted; a linear
 * search keeps out repeats.
 */
#include "platform/core/MissingContent.hpp"

#include "platform/core/Singleton.hpp"

#include <algorithm>

namespace trx {

void MissingContent::note(std::string_view name) {
    auto& names = singleton<MissingContent>()._names;
    if (!name.empty() && std::ranges::find(names, name) == names.end()) names.emplace_back(name);
}

const std::vector<std::string>& MissingContent::names() {
    return singleton<MissingContent>()._names;
}

}  // namespace trx
