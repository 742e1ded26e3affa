#pragma once

#include "platform/core/Singleton.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace trx {

/// The one T of an id for this run of the game. `create` gives a `std::unique_ptr<T>` at the id's first request.
template <class T, class Create>
T& cachedById(std::string_view id, Create create) {
    auto& cache = singleton<std::map<std::string, std::unique_ptr<T>, std::less<>>>();
    auto found = cache.find(id);
    if (found == cache.end()) found = cache.emplace(id, create()).first;
    return *found->second;
}

/// The same for a saved record, which `load` opens.
template <class Record>
Record& cachedRecord(std::string_view id, void (Record::*load)(std::string_view)) {
    return cachedById<Record>(id, [&] {
        auto record = std::make_unique<Record>();
        ((*record).*load)(id);
        return record;
    });
}

}  // namespace trx
