/*
 * Puts a point item under a caption, and passes values straight through to it.
 */
#include "game/display/ui/vehicleEdit/basicEdit/LabeledPointEditItem.hpp"

namespace trx {

Ref<LabeledPointEditItem> LabeledPointEditItem::forField(std::string caption, std::string propertyID) {
    auto item = make<LabeledPointEditItem>();
    item->setLabelText(std::move(caption));
    item->propertyID = std::move(propertyID);
    // make() has already run construct(), so the point item is there to be set up.
    item->pointEI().nameAxes();
    item->pointEI().setDeleteEnabled(false);
    return item;
}

void LabeledPointEditItem::construct() {
    LabeledEditItem::construct();
    _point = addChild(make<PointEditItem>());
}

}  // namespace trx
