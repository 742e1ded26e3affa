/*
 * Reads and writes one vehicle's upgrade counts, with the named accessors all passing through
 * upgrades() and setUpgrades(). The kind's number picks the saved key, while saving and signalling
 * come from ItemRecord. Load a record first: without a store a count reads as -1, unlike the 0 of
 * a vehicle with nothing bought.
 */
#pragma once

#include "game/gameData/ItemRecord.hpp"
#include "game/gameSetup/vehicles/UpgradeConstants.hpp"

namespace trx {

/// How many upgrades of each kind have been bought for one vehicle.
class VehicleData : public ItemRecord<VehicleData> {
    using Kind = UpgradeConstants;

public:
    static VehicleData& getCachedVehicleData(std::string_view vehicleID);

    void loadVehicle(std::string_view vehicleID);
    const std::string& currentLoadedVehicleID() const { return _id; }

    /// By a kind's number in UpgradeConstants. Any other number throws a RangeError.
    int upgrades(int upgradeID) const;
    // count is the new total, not an amount to add: going from 2 to 3 takes a 3.
    void setUpgrades(int upgradeID, int count);

    int engineUpgrades() const { return upgrades(Kind::ENGINE_UPGRADES); }
    void setEngineUpgrades(int count) { setUpgrades(Kind::ENGINE_UPGRADES, count); }
    int tireFrictionUpgrades() const { return upgrades(Kind::TIRE_FRICTION_UPGRADES); }
    void setTireFrictionUpgrades(int count) { setUpgrades(Kind::TIRE_FRICTION_UPGRADES, count); }
    int tankVolumeUpgrades() const { return upgrades(Kind::TANK_VOLUME_UPGRADES); }
    void setTankVolumeUpgrades(int count) { setUpgrades(Kind::TANK_VOLUME_UPGRADES, count); }
    int airRotationUpgrades() const { return upgrades(Kind::AIR_ROTATION_UPGRADES); }
    void setAirRotationUpgrades(int count) { setUpgrades(Kind::AIR_ROTATION_UPGRADES, count); }
    int suspensionUpgrades() const { return upgrades(Kind::SUSPENSION_UPGRADES); }
    void setSuspensionUpgrades(int count) { setUpgrades(Kind::SUSPENSION_UPGRADES, count); }

    // Another name for the protected _onLoaded, so dispose() also removes listeners added here.
    Signal<VehicleData&>& onVehicleLoaded_Sig = _onLoaded;
};

}  // namespace trx
