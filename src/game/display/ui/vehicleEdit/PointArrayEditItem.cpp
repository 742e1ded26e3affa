/*
 * Grows and shrinks a column of point items. The button and setFrom() both add through addPEI(),
 * which also ties the item's delete signal to deletePoint(). _pointEIs keeps the order on screen,
 * so getPointsDef() gives the points from top to bottom.
 */
#include "game/display/ui/vehicleEdit/PointArrayEditItem.hpp"

#include "kelve/utils/RenderUtils.hpp"

namespace trx {

void PointArrayEditItem::construct() {
    EditItem::construct();
    const auto button = addChild(make<ui::Button>("Add point", Callback<>{this, &PointArrayEditItem::addPEI}));
    button->setSkinTexture(RenderUtils::getTexture(30, 20, 0xFF0000));
}

PointEditItem& PointArrayEditItem::addPEI() {
    // The button is the last child, so this index slips the new item in just above it.
    PointEditItem& item = *_pointEIs.emplace_back(addChildAt(make<PointEditItem>(), numChildren() - 1));
    item.onDelete_Sig.add(this, &PointArrayEditItem::deletePoint);
    item.nameAxes();
    return item;
}

void PointArrayEditItem::deletePoint(const std::string&, PointEditItem& item) {
    // The entry goes first, so that the list never holds a disposed item.
    std::erase(_pointEIs, &item);
    item.dispose();
}

void PointArrayEditItem::setFrom(const std::vector<PointDef>& points) {
    for (const PointDef& point : points) addPEI().setFrom(point);
}

std::vector<PointDef> PointArrayEditItem::getPointsDef() const {
    std::vector<PointDef> points;
    for (const auto& item : _pointEIs) item->saveTo(points.emplace_back());
    return points;
}

}  // namespace trx
