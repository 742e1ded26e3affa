#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/PointEditItem.hpp"

namespace trx {

/// A caption over a point item.
class LabeledPointEditItem : public LabeledEditItem {
public:
    /// The item for a record's own point, which has named axes and cannot be deleted.
    static Ref<LabeledPointEditItem> forField(std::string caption, std::string propertyID);

    LabeledPointEditItem() : LabeledEditItem(ui::Layout::column(ui::Alignment::End, gap), "") {}

    PointEditItem& pointEI() const { return *_point; }
    void setFrom(const PointDef& point) { _point->setFrom(point); }
    void saveTo(PointDef& point) const { _point->saveTo(point); }

protected:
    void construct() override;

private:
    Ref<PointEditItem> _point;
};

}  // namespace trx
