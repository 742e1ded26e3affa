/*
 * Declares the editor of a circle, which can fill an existing record or make a new one.
 */
#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/EditItemTextures.hpp"
#include "game/display/ui/vehicleEdit/shapeEdit/ShapeEditItem.hpp"

namespace trx {

class CircleShapeEditItem : public ShapeEditItem, public EditItemTextures<CircleShapeEditItem> {
public:
    CircleShapeEditItem() : ShapeEditItem(CIRCLE, "Circle Shape") {}

    void setFrom(const CircleDef& shape);
    void saveTo(CircleDef& shape) const;
    // savedFrom runs in the base class and calls saveTo on this type, so saveTo has to stay
    // public.
    std::shared_ptr<GeometryDefinition> toDefinition() const override { return savedFrom<CircleDef>(*this); }

protected:
    void construct() override;

private:
    Ref<NumberEditItem> _radiusNEI;
};

}  // namespace trx
