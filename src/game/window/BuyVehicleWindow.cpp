/*
 * Fills in the two hooks of BuyWindow for a vehicle that is paid for in coins: one refreshes the
 * OK button, the other makes the purchase, announces it and closes the window.
 */
#include "game/window/BuyVehicleWindow.hpp"

#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/gameSetup/vehicles/VehicleProperties.hpp"
#include "game/window/Purchase.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "platform/core/Errors.hpp"

namespace trx {

BuyVehicleWindow::BuyVehicleWindow(const std::string& vehicleID, Point position)
    : BuyWindow(position), _vehicle(VehiclePresets::getVehicleProperties(vehicleID)) {
    // The other methods use _vehicle without a null check and rely on this one.
    if (!_vehicle) throw ArgumentError("there is no vehicle \"" + vehicleID + "\"");
}

void BuyVehicleWindow::updateBuyBtn() {
    setBuyBtnState(Price::coins(_vehicle->coinPrice).affordable());
}

void BuyVehicleWindow::buyItem() {
    // Ownership is the absence of the price lock, so delivery consists of clearing that lock.
    const Purchase purchase{
        .price = Price::coins(_vehicle->coinPrice),
        .owned = !_vehicle->priceLocked(),
        .deliver = [this] { _vehicle->setPriceLocked(false); },
        .receipt = {TrackerEvents::VEHICLE_BOUGHT, _vehicle->vehicleID, std::to_string(_vehicle->coinPrice)},
    };
    if (!purchase.attempt(*this, "BuyVehicleWindow")) return;
    // Disabled before the event goes out, so the button takes no second press while listeners run
    // and the window closes.
    buyBtn->setEnabled(false);
    processGameEvent(VEHICLE_BOUGHT_EVENT, true, Value::map({{"ID", _vehicle->vehicleID}}));
    requestClose();
}

}  // namespace trx
