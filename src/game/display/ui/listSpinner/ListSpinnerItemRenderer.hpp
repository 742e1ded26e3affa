#pragma once

#include "platform/ui/ItemRenderer.hpp"
#include "platform/ui/LayoutGroup.hpp"

namespace trx {

/// A cell of a carousel. Subclasses put their parts into itemsGroup() in initialize() and fill them in commitData().
class ListSpinnerItemRenderer : public ui::ItemRenderer {
public:
    /// Stands in the cell's centre and is scaled about it; the cell keeps the group's unscaled size.
    ui::LayoutGroup* itemsGroup() const { return _itemsGroup; }

protected:
    void construct() override;
    Point layOutParts() override;

private:
    Ref<ui::LayoutGroup> _itemsGroup;
};

}  // namespace trx
