/*
 * Ties a cell to its record: assigning marks the cell, and the next layout shows the record before
 * it places the parts.
 */
#include "platform/ui/ItemRenderer.hpp"

#include "platform/display/Event.hpp"
#include "platform/ui/List.hpp"

#include <algorithm>

namespace trx::ui {

void ItemRenderer::construct() {
    Control::construct();
    _tap.tapped.add(this, [this] { dispatchEvent(Event::TRIGGERED, false, _index); });
}

bool ItemRenderer::selected() const {
    return _owner && std::ranges::count(_owner->selectedIndices(), _index) > 0;
}

void ItemRenderer::assign(List& owner, int index) {
    _owner = &owner;
    _collection = owner.dataProvider();
    _index = index;
    _dataChanged = true;
    invalidate();
}

Point ItemRenderer::layOut() {
    // A layout for another reason, such as a new width, leaves the record's display alone.
    if (std::exchange(_dataChanged, false)) commitData();
    return layOutParts();
}

}  // namespace trx::ui
