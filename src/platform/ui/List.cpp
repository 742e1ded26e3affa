/*
 * Keeps a cell for each record of a collection, and the indices of the selected records. A change
 * to the collection marks the cells as out of date, and layOut() then matches their number to the
 * records and gives each its index. Taps arrive through a handler on each cell, pass through
 * onItemTriggered() and end in select(), the one place that writes the selection and announces it.
 */
#include "platform/ui/List.hpp"

#include "platform/display/Event.hpp"
#include "platform/ui/Theme.hpp"

#include <algorithm>

namespace trx::ui {

void List::construct() {
    Scroller::construct();
    viewPort().setLayout({.direction = _direction});
}

void List::setDataProvider(Ref<ListCollection> collection) {
    // A collection can outlive its use here, and would go on calling this list.
    if (_collection) {
        _collection->changed.remove(this);
        _collection->itemUpdated.remove(this);
    }
    _collection = std::move(collection);
    if (_collection) {
        _collection->changed.add(this, &List::reassignCells);
        _collection->itemUpdated.add(this, [this](int index) {
            // While a change is pending, cells and indices may not match, and the coming layout
            // assigns each cell anyway. Without a factory there are records but no cells.
            if (!_recordsChanged && !_cells.empty()) _cells[static_cast<std::size_t>(index)]->assign(*this, index);
        });
    }
    reassignCells();
    select({});
}

void List::setItemRendererFactory(std::function<Ref<ItemRenderer>()> factory) {
    _factory = std::move(factory);
    _cells.clear();
    viewPort().disposeChildren();
    reassignCells();
}

void List::setSelectedIndex(int index) {
    select(index < 0 ? std::vector<int>{} : std::vector{index});
}

void List::select(std::vector<int> indices) {
    // Tapping the selected record again dispatches no change, though triggered still fires.
    if (indices == _selectedIndices) return;
    _selectedIndices = std::move(indices);
    _selectedIndex = _selectedIndices.empty() ? -1 : _selectedIndices.front();
    changed.dispatch();
}

void List::onItemTriggered(int index) {
    if (!_allowMultipleSelection) return setSelectedIndex(index);
    std::vector<int> indices = _selectedIndices;
    // With 2 and 5 selected, a tap on 5 leaves 2, and a tap on 7 gives 2, 5, 7. The order is that
    // of the taps, so selectedIndex() is the earliest still selected.
    if (std::erase(indices, index) == 0) indices.push_back(index);
    select(std::move(indices));
}

const std::vector<Ref<ItemRenderer>>& List::cells() {
    validate();
    return _cells;
}

void List::scrollToDisplayIndex(int index, double seconds) {
    // cells() validates first, so the sizes and positions used below belong to the current
    // records.
    if (index < 0 || index >= std::ssize(cells())) return;
    const ItemRenderer& cell = *_cells[static_cast<std::size_t>(index)];
    // A cell of 40 at 200 in a list of 100 asks for 200 - 30 = 170; the axis clamps that to its
    // range.
    scrollToPosition(cell.position() + (cell.size() - size()) / 2, seconds);
}

void List::reassignCells() {
    _recordsChanged = true;
    invalidate();
}

void List::matchCellsToRecords() {
    const int count = _collection && _factory ? _collection->length() : 0;
    for (; std::ssize(_cells) > count; _cells.pop_back()) _cells.back()->dispose();
    while (std::ssize(_cells) < count) {
        ItemRenderer* cell = _cells.emplace_back(viewPort().addChild(_factory()));
        // Attached once, when the cell is made. The index is read at the time of the tap, because
        // assign() may have changed it.
        cell->on(Event::TRIGGERED).add(this, [this, cell] {
            if (!enabled()) return;
            onItemTriggered(cell->index());
            triggered.dispatch(cell->index());
        });
    }
    for (int index = 0; const auto& cell : _cells) cell->assign(*this, index++);
}

Point List::layOut() {
    if (std::exchange(_recordsChanged, false)) matchCellsToRecords();
    if (!_cells.empty()) {
        Point cellSize = _cells.front()->size();
        if (_direction == Direction::Vertical) cellSize.x = sizeOr(cellSize).x;
        for (const auto& cell : _cells) cell->setSize(cellSize.x, cellSize.y);
    }
    return Scroller::layOut();
}

void List::drawBackground(Renderer& renderer) {
    if (const auto& skin = Theme::current().listBackground) skin->draw(renderer, frame());
}

}  // namespace trx::ui
