#pragma once

#include <utility>
#include <vector>

namespace trx {

/// First in, first out, for a handful of items. An empty queue yields `T{}`: null for a Ref or a pointer.
template <class T>
class Queue {
public:
    void write(T item) { _items.push_back(std::move(item)); }

    /// Takes the oldest item out.
    T read() {
        if (empty()) return T{};
        T oldest = std::move(_items.front());
        _items.erase(_items.begin());
        return oldest;
    }

    /// Takes out every item equal to `item`; whether there was one.
    bool remove(const T& item) { return std::erase(_items, item) > 0; }

    /// The oldest item, left in place.
    T spy() const { return empty() ? T{} : _items.front(); }

    bool empty() const { return _items.empty(); }
    /// The number of items.
    int l() const { return static_cast<int>(_items.size()); }

private:
    std::vector<T> _items;
};

}  // namespace trx
