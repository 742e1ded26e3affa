#include "game/display/ui/listSpinner/ListSpinnerItemRenderer.hpp"

#include "platform/core/Numbers.hpp"

namespace trx {

void ListSpinnerItemRenderer::construct() {
    ItemRenderer::construct();
    _itemsGroup = addChild(make<ui::LayoutGroup>());
}

Point ListSpinnerItemRenderer::layOutParts() {
    _itemsGroup->invalidate();  // its children are plain images and texts, which report no changes
    const Point content = _itemsGroup->size();
    const Point cell = sizeOr(content);
    _itemsGroup->setPivot(half(content.x), half(content.y));
    _itemsGroup->setPosition(half(cell.x), half(cell.y));
    return content;
}

}  // namespace trx
