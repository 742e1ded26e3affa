#pragma once

#include "platform/ui/ItemRenderer.hpp"
#include "platform/ui/Scroller.hpp"

#include <functional>

namespace trx::ui {

/// A scrolling row or column of cells over a collection. Every cell gets the size that the first asks for; a column's
/// cells are as wide as the list. Lists here are short, so there is a cell for each record, reused when they change.
class List : public Scroller {
public:
    explicit List(Direction direction = Direction::Vertical) : _direction(direction) {}

    ListCollection* dataProvider() const { return _collection; }
    /// Clears the selection.
    void setDataProvider(Ref<ListCollection> collection);
    void setItemRendererFactory(std::function<Ref<ItemRenderer>()> factory);

    /// -1 for none.
    int selectedIndex() const { return _selectedIndex; }
    virtual void setSelectedIndex(int index);
    /// With multiple selection a tap adds its record to selectedIndices(), or takes it out.
    virtual void setAllowMultipleSelection(bool allow) { _allowMultipleSelection = allow; }
    const std::vector<int>& selectedIndices() const { return _selectedIndices; }

    /// One for each record, in their order.
    const std::vector<Ref<ItemRenderer>>& cells();
    /// Brings a record as near to the middle of the list as its ends allow.
    void scrollToDisplayIndex(int index, double seconds = 0);

    /// The selection has changed.
    Signal<> changed;
    /// A cell was tapped; carries its index.
    Signal<int> triggered;

protected:
    void construct() override;
    Point layOut() override;
    void drawBackground(Renderer& renderer) override;
    /// Answers a tap on a cell: selects it.
    virtual void onItemTriggered(int index);

private:
    void reassignCells();
    void matchCellsToRecords();
    void select(std::vector<int> indices);

    Direction _direction;
    Ref<ListCollection> _collection;
    std::function<Ref<ItemRenderer>()> _factory;
    std::vector<Ref<ItemRenderer>> _cells;
    std::vector<int> _selectedIndices;
    int _selectedIndex = -1;
    bool _allowMultipleSelection = false;
    bool _recordsChanged = false;
};

}  // namespace trx::ui
