/*
 * Declares the editor of a rectangle, which holds its two corners in separate point rows.
 */
#pragma once

#include "game/display/ui/vehicleEdit/shapeEdit/ShapeEditItem.hpp"

namespace trx {

class RectangleShapeEditItem : public ShapeEditItem {
public:
    RectangleShapeEditItem() : ShapeEditItem(RECTANGLE, "Rectangle Shape") {}

    void setFrom(const RectangleDef& shape);
    void saveTo(RectangleDef& shape) const;
    // The result is a fresh RectangleDef with the offset and both corners taken from the rows at
    // the time of the call.
    std::shared_ptr<GeometryDefinition> toDefinition() const override { return savedFrom<RectangleDef>(*this); }

protected:
    void construct() override;

private:
    Ref<LabeledPointEditItem> _topLeftPEI;
    Ref<LabeledPointEditItem> _bottomRightPEI;
};

}  // namespace trx
