#pragma once

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace trx {

class DisplayObject;
class FuelGauge;

/// A vehicle's fuel, and the parts of the HUD that follow it. A new tank is empty and has no volume.
class FuelTank : public Object {
public:
    double fuel() const { return _fuel; }
    bool isEmpty() const { return _fuel == 0; }
    /// Lowering it does not cut the fuel down.
    double maxVolume() const { return _maxVolume; }
    void setMaxVolume(double volume);

    void fillUp();
    void fill(double volume);
    void consumeFuel(double volume);

    FuelGauge* fuelTankView() const { return _gauge; }
    void setFuelTankView(FuelGauge* gauge);
    /// Both are shown while the fuel is low, from the next change on.
    void fuelWarning(DisplayObject* warningImage, DisplayObject* sign);
    void updateView();

    /// Sent by every burn that leaves the tank empty, not only by the first.
    Signal<> onTankEmpty_Sig;
    /// Sent by every fill that leaves fuel in it.
    Signal<> onTankRefilled_Sig;
    bool disposeViewOnDispose = true;

protected:
    void onDispose() override;

private:
    static constexpr double lowShare = 0.27;

    void refillTo(double fuel);

    double _fuel = 0;
    double _maxVolume = 0;
    Weak<FuelGauge> _gauge;
    Weak<DisplayObject> _warningImage;
    Weak<DisplayObject> _sign;
};

}  // namespace trx
