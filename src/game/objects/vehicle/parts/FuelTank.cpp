/*
 * Keeps the fuel level and passes each change on to signals and display. Fills go through
 * refillTo() and burns through consumeFuel(); both signal before they update the view, so it also
 * shows what a listener changed.
 */
#include "game/objects/vehicle/parts/FuelTank.hpp"

#include "game/objects/vehicle/parts/FuelGauge.hpp"

#include <algorithm>

namespace trx {

void FuelTank::setMaxVolume(double volume) {
    _maxVolume = volume;
    updateView();
}

void FuelTank::fillUp() {
    refillTo(_maxVolume);
}

void FuelTank::fill(double volume) {
    // Capped at the volume: 8 of 10 plus 5 gives 10.
    refillTo(std::min(_fuel + volume, _maxVolume));
}

void FuelTank::refillTo(double fuel) {
    _fuel = std::max(0.0, fuel);
    if (!isEmpty()) onTankRefilled_Sig.dispatch();
    updateView();
}

void FuelTank::consumeFuel(double volume) {
    _fuel = std::max(0.0, _fuel - volume);
    if (isEmpty()) onTankEmpty_Sig.dispatch();
    updateView();
}

void FuelTank::setFuelTankView(FuelGauge* gauge) {
    _gauge = gauge;
    updateView();
}

void FuelTank::fuelWarning(DisplayObject* warningImage, DisplayObject* sign) {
    _warningImage = warningImage;
    _sign = sign;
}

void FuelTank::updateView() {
    // A tank without volume counts as a share of 0 but not as low, which avoids dividing by zero.
    const double share = _maxVolume > 0 ? _fuel / _maxVolume : 0;
    const bool low = _maxVolume > 0 && share <= lowShare;
    if (_gauge) _gauge->showFuel(share);
    if (_warningImage) _warningImage->setVisible(low);
    if (_sign) _sign->setVisible(low);
}

void FuelTank::onDispose() {
    onTankEmpty_Sig.removeAll();
    onTankRefilled_Sig.removeAll();
    if (disposeViewOnDispose && _gauge) _gauge->dispose();
    _gauge = nullptr;
    Object::onDispose();
}

}  // namespace trx
