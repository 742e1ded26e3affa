#pragma once

#include "platform/display/DisplayObject.hpp"

#include <initializer_list>
#include <vector>

namespace trx {

/// What the layout helpers arrange: one display object, a braced list of them, or any container of pointers or Refs.
/// Null entries keep their place in the list and are not moved.
class DisplayItems : public std::vector<DisplayObject*> {
public:
    DisplayItems(std::initializer_list<DisplayObject*> items) : vector(items) {}
    template <std::convertible_to<DisplayObject*> Item>
    DisplayItems(const Item& item) : vector(1, item) {}
    template <class Container, class = typename Container::const_iterator>
    DisplayItems(const Container& items) : vector(items.begin(), items.end()) {}
};

}  // namespace trx
