#pragma once

#include "platform/ui/Control.hpp"
#include "platform/ui/ListCollection.hpp"
#include "platform/ui/TapDetector.hpp"

namespace trx::ui {

class List;

/// One cell of a list. It builds its fixed parts in initialize() and shows its record in commitData(). A tap on it
/// dispatches "triggered", not bubbling, with its index.
class ItemRenderer : public Control {
public:
    /// Null, and -1, for a cell that is in no list.
    List* owner() const { return _owner; }
    int index() const { return _index; }
    bool selected() const;

    /// The cell's record, if it has one of that type.
    template <class T>
    const T* data() const {
        return _collection ? _collection->itemAt<T>(_index) : nullptr;
    }

protected:
    void construct() override;
    /// Runs when the cell is given a record, and when that record is reported as changed.
    virtual void commitData() {}
    /// Places the parts and returns the size that they ask for.
    virtual Point layOutParts() = 0;
    bool pressed() const { return _tap.pressed(); }

private:
    friend class List;

    void assign(List& owner, int index);
    Point layOut() final;

    Weak<List> _owner;
    Weak<ListCollection> _collection;
    int _index = -1;
    bool _dataChanged = true;
    TapDetector _tap{*this};
};

}  // namespace trx::ui
