#pragma once

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

#include <any>

namespace trx::ui {

/// The records that a list shows, of any mix of types. A record is read back as the exact type that it was added as.
class ListCollection : public Object {
public:
    int length() const { return static_cast<int>(_items.size()); }

    /// Null for an index without a record, and for a record of another type.
    template <class T>
    const T* itemAt(int index) const {
        return index >= 0 && index < length() ? std::any_cast<T>(&_items[static_cast<std::size_t>(index)]) : nullptr;
    }
    /// The first record equal to `item`, or -1.
    template <class T>
    int getItemIndex(const T& item) const {
        for (int index = 0; index < length(); ++index) {
            if (const T* candidate = itemAt<T>(index); candidate && *candidate == item) return index;
        }
        return -1;
    }

    void addItem(std::any item);
    void removeAll();
    /// Has the record's cell drawn again. Does nothing for an index without a record.
    void updateItemAt(int index);

    /// Records were added or removed.
    Signal<> changed;
    Signal<int> itemUpdated;

private:
    std::vector<std::any> _items;
};

}  // namespace trx::ui
