#pragma once

#include <cstddef>

namespace trx {

/// The row of a constant table whose `id` matches, or null.
template <class Row, std::size_t Size, class Id>
constexpr const Row* findRow(const Row (&table)[Size], const Id& id) {
    for (const Row& row : table) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

template <class Row, std::size_t Size, class Id>
constexpr const Row& rowOr(const Row (&table)[Size], const Id& id, const Row& fallback) {
    const Row* row = findRow(table, id);
    return row ? *row : fallback;
}

}  // namespace trx
