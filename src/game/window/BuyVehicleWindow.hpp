#pragma once

#include "game/window/BuyWindow.hpp"

namespace trx {

struct VehicleProperties;

/// Confirms the purchase of a vehicle.
class BuyVehicleWindow : public BuyWindow {
public:
    static constexpr const char* BUY_VEHICLE_WINDOW = "buyVehicleWnd";
    /// Sent while the window is still open. Its parameter is "ID".
    static constexpr const char* VEHICLE_BOUGHT_EVENT = "vehicleBoughtEvt";

    /// Throws an ArgumentError for a vehicle that is not in the catalogue.
    BuyVehicleWindow(const std::string& vehicleID, Point position);

protected:
    void updateBuyBtn() override;
    void buyItem() override;

private:
    const VehicleProperties* _vehicle;
};

}  // namespace trx
