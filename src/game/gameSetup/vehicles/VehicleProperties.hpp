#pragma once

#include <string>
#include <string_view>

namespace trx {

/// One vehicle of the catalogue.
struct VehicleProperties {
    /// The saved state alone, whatever the price: locked until it is set otherwise.
    static bool isVehiclePriceLocked(std::string_view vehicleID);
    /// Saves at once.
    static void setPriceLockedState(std::string_view vehicleID, bool newState);

    bool priceLocked() const { return coinPrice != 0 && isVehiclePriceLocked(vehicleID); }
    void setPriceLocked(bool locked) const { setPriceLockedState(vehicleID, locked); }
    bool locked() const { return priceLocked(); }

    std::string vehicleID;
    std::string name;
    std::string previewTextureName;
    int coinPrice = 0;  ///< 0 is free
};

}  // namespace trx
