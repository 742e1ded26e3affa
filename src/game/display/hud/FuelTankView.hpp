#pragma once

#include "game/objects/vehicle/parts/FuelGauge.hpp"

namespace trx {

class MTextField;
class ProgressBarAdvanced;
class ProgressBarIcon;

/// The fuel gauge, with the distance to the next can behind its bar. Centred on y 0.
class FuelTankView : public FuelGauge {
public:
    /// Once a frame.
    void _update();
    void _setGassDistanceView(int meters);
    void _showGassDistanceView(bool show);

    ProgressBarAdvanced& progressBar() const;
    void setIconTextureName(std::string_view textureName);
    void setIconScale(double scale);
    void setSpacing(int spacing);
    void updateGraphic();

    void showFuel(double share) override;
    void showFastConsume() override;

protected:
    void construct() override;

private:
    Ref<ProgressBarIcon> _gauge;
    Ref<MTextField> _distance;
    std::optional<int> _shownMeters;
};

}  // namespace trx
