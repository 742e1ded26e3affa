#pragma once

#include "game/display/ui/vehicleEdit/panels/preview/IVehiclePartSprite.hpp"

namespace trx {

/// A body or a wheel: the outlines of its shapes, under its texture.
class VehiclePartWithShapesSprite : public IVehiclePartSprite {
protected:
    std::shared_ptr<VehiclePartDefinition> findPart(const VehicleDef& vehicleDef, std::string_view id) const override;
    void draw(const VehiclePartDefinition& part, const VehicleDef& vehicleDef) override;
    void applyStates() override;

private:
    Weak<Image> _picture;
};

}  // namespace trx
