#pragma once

#include "kelve/utils/datastructure/DataStorage.hpp"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace trx {

/// The values that a saved whole number may have; by default, any that an int holds.
struct ValidRange {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

/// Sets aside a stored value that is no whole number within the range, so that the key reads as its default.
inline void dropUnlessWithin(DataStorage& store, std::string_view key, ValidRange range) {
    const Value stored = store.stored(key);
    const double number = stored.number(NAN);
    const bool within = number >= range.least && number <= range.most && number == std::trunc(number);
    if (!within && store.isStored(key))
        store.setAside(key, fmt::format("a whole number from {} to {}", range.least, range.most));
}

/// Registers a whole number's default, and drops a stored value outside its range.
inline void addWholeNumber(DataStorage& store, std::string_view key, int defaultValue, ValidRange range = {}) {
    store.addDefaultValue(key, defaultValue);
    dropUnlessWithin(store, key, range);
}

}  // namespace trx
