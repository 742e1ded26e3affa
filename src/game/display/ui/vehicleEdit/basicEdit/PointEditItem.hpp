#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/NumberEditItem.hpp"
#include "game/objects/vehicle/definitions/geometry/PointDef.hpp"
#include "platform/ui/Button.hpp"

namespace trx {

/// A stepper for x, one for y and a delete button, in a row. It reads (50, 50) at first.
class PointEditItem : public EditItem {
public:
    static constexpr ui::NumberRange defaultRange{-10000, 10000, 1};

    PointEditItem() : EditItem(ui::Layout::row(ui::Alignment::End, gap)) {}

    NumberEditItem& xNEI() const { return *_x; }
    NumberEditItem& yNEI() const { return *_y; }
    /// Captions the two steppers "x" and "y".
    void nameAxes();
    void setRange(const ui::NumberRange& range);

    void setxy(double x, double y);
    void setFrom(const PointDef& point) { setxy(point.x, point.y); }
    void saveTo(PointDef& point) const { point = {_x->stepper().value(), _y->stepper().value()}; }

    bool deleteEnabled() const { return _deleteButton->parent() != nullptr; }
    void setDeleteEnabled(bool enabled);

    /// Carries the propertyID and the item, which it is for the owner to remove.
    Signal<const std::string&, PointEditItem&> onDelete_Sig;

protected:
    void construct() override;

private:
    Ref<NumberEditItem> _x;
    Ref<NumberEditItem> _y;
    Ref<ui::Button> _deleteButton;
};

}  // namespace trx
