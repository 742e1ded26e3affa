#pragma once

#include "game/display/ui/listSpinner/CardItemRenderer.hpp"

namespace trx {

/// A vehicle's card: the vehicle in a garage, under a padlock and over its price while it is locked. The record is a
/// `VehicleProperties*` or a VehicleListBreak.
class VehicleSelectItemRenderer : public CardItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    void showVehicle(const Card& card);

    Ref<Image> _garage;
    Ref<Image> _padlock;
};

}  // namespace trx
