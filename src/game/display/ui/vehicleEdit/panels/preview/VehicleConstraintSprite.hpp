#pragma once

#include "game/display/ui/vehicleEdit/panels/preview/IVehiclePartSprite.hpp"

namespace trx {

class ConstraintPartDefinition;
class CrossImage;

/// A distance joint as the ring that its second anchor may be in, or a line joint as the bar that it slides on, with a
/// cross on each anchor.
class VehicleConstraintSprite : public IVehiclePartSprite {
public:
    /// A joint is drawn only if both of its partners are bodies or wheels of the definition.
    static bool hasPartners(const ConstraintPartDefinition& joint, const VehicleDef& vehicleDef);

    void clearSprite() override;

protected:
    std::shared_ptr<VehiclePartDefinition> findPart(const VehicleDef& vehicleDef, std::string_view id) const override;
    void draw(const VehiclePartDefinition& part, const VehicleDef& vehicleDef) override;
    void applyStates() override;

private:
    std::vector<Ref<CrossImage>> _crosses;
};

}  // namespace trx
