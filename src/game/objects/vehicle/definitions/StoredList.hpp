#pragma once

#include "platform/core/Value.hpp"

namespace trx {

/// A list of texts or of shared records that can lie in a store by reference.
template <class Item>
class StoredList : public std::vector<Item>, public Storable {
public:
    Value toStored() const override {
        ValueList stored;
        for (const Item& item : *this) {
            if constexpr (std::is_same_v<Item, std::string>) {
                stored.emplace_back(item);
            } else {
                stored.push_back(item->toStored());
            }
        }
        return Value::list(std::move(stored));
    }
};

}  // namespace trx
