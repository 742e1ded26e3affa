/*
 * Changes the records first and dispatches afterwards, so that handlers already see the new
 * length.
 */
#include "platform/ui/ListCollection.hpp"

namespace trx::ui {

void ListCollection::addItem(std::any item) {
    _items.push_back(std::move(item));
    changed.dispatch();
}

void ListCollection::removeAll() {
    _items.clear();
    changed.dispatch();
}

void ListCollection::updateItemAt(int index) {
    if (index >= 0 && index < length()) itemUpdated.dispatch(index);
}

}  // namespace trx::ui
