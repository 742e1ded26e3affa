#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/PointEditItem.hpp"

namespace trx {

/// A column of point items over an "Add point" button.
class PointArrayEditItem : public EditItem {
public:
    PointArrayEditItem() : EditItem(ui::Layout::column(ui::Alignment::Center, gap)) {}

    PointEditItem& addPEI();
    /// Adds the points after those that are there.
    void setFrom(const std::vector<PointDef>& points);
    std::vector<PointDef> getPointsDef() const;

protected:
    void construct() override;

private:
    void deletePoint(const std::string& propertyID, PointEditItem& item);

    std::vector<Ref<PointEditItem>> _pointEIs;
};

}  // namespace trx
