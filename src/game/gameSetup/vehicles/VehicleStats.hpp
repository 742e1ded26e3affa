#pragma once

#include "game/gameSetup/vehicles/UpgradeStats.hpp"
#include "platform/core/Owner.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace trx {

/// Turns the upgrade levels bought for a vehicle into what they add to its definition. Bonuses grow evenly by level.
class VehicleStats : public Owner {
public:
    /// Shared, and always up to date with the vehicle's record.
    static VehicleStats& getCachedVehicleStats(std::string_view vehicleID);
    /// With nothing bought, and following nothing.
    static std::unique_ptr<VehicleStats> getNewVehicleStats(std::string_view vehicleID);
    /// Whether the id has figures of its own (a gold id through its base vehicle's), rather than those of any other id.
    static bool hasOwnRow(std::string_view vehicleID);

    VehicleStats(std::string vehicleID, const UpgradeMaxima& maxima, const UpgradeLevels& levels);

    double topSpeedBonus() const { return _topSpeedBonus; }
    double accelerationBonus() const { return _accelerationBonus; }
    double tireFrictionBonus() const { return _tireFrictionBonus; }
    double tankVolumeBonus() const { return _tankVolumeBonus; }
    double airRotationBonus() const { return _airRotationBonus; }
    double _lineJoinFrequencyBonus = 0;
    double _distanceJoinFrequencyBonus = 0;
    double _gravityBonusOnGroundBonus = 0;
    double _suspensionPowerBonus = 0;
    double _suspensionPowerDownBonus = 0;

    /// Whether the levels bought follow the vehicle's record.
    bool automaticBonusUpdate() const { return _automaticBonusUpdate; }
    void setAutomaticBonusUpdate(bool follow);
    void updateAllStatsFromVehicleData();
    void dispose() { setAutomaticBonusUpdate(false); }

    // Levels bought.
    int engineUpgrades() const { return _bought.engine; }
    void setEngineUpgrades(int value) { change(_bought.engine, value); }
    int tireFrictionUpgrades() const { return _bought.tireFriction; }
    void setTireFrictionUpgrades(int value) { change(_bought.tireFriction, value); }
    int tankVolumeUpgrades() const { return _bought.tankVolume; }
    void setTankVolumeUpgrades(int value) { change(_bought.tankVolume, value); }
    int airRotationUpgrades() const { return _bought.airRotation; }
    void setAirRotationUpgrades(int value) { change(_bought.airRotation, value); }
    int suspenstionUpgrades() const { return _bought.suspension; }
    void setSuspenstionUpgrades(int value) { change(_bought.suspension, value); }

    // Levels there are.
    /// By a kind's number in UpgradeConstants. Any other number throws a RangeError.
    int maxUpgrades(int upgradeID) const;
    int maxEngineUpgrades() const { return _levels.engine; }
    void setMaxEngineUpgrades(int value) { change(_levels.engine, value); }
    int maxTireFrictionUpgrades() const { return _levels.tireFriction; }
    void setMaxTireFrictionUpgrades(int value) { change(_levels.tireFriction, value); }
    int maxTankVolumeUpgrades() const { return _levels.tankVolume; }
    void setMaxTankVolumeUpgrades(int value) { change(_levels.tankVolume, value); }
    int maxAirRotationUpgrades() const { return _levels.airRotation; }
    void setMaxAirRotationUpgrades(int value) { change(_levels.airRotation, value); }
    int maxSuspensionUpgrades() const { return _levels.suspension; }
    void setMaxSuspensionUpgrades(int value) { change(_levels.suspension, value); }

    // Bonuses once every level is bought.
    double maxTopSpeedBonus() const { return _maxima.engine._topSpeedBonus; }
    void setMaxTopSpeedBonus(double value) { change(_maxima.engine._topSpeedBonus, value); }
    double maxAccelerationBonus() const { return _maxima.engine._accelerationBonus; }
    void setMaxAccelerationBonus(double value) { change(_maxima.engine._accelerationBonus, value); }
    double maxTireFrictionBonus() const { return _maxima.tireFriction; }
    void setMaxTireFrictionBonus(double value) { change(_maxima.tireFriction, value); }
    double maxTankVolumeBonus() const { return _maxima.tankVolume; }
    void setMaxTankVolumeBonus(double value) { change(_maxima.tankVolume, value); }
    double maxAirRotationBonus() const { return _maxima.airRotation; }
    void setMaxAirRotationBonus(double value) { change(_maxima.airRotation, value); }

    // Every setter runs these by itself.
    void updateEngineBonus();
    void updateTireFrictionBonus();
    void updateTankVolumeUpgrades();
    void updateAirRotationUpgrades();

private:
    template <class T>
    void change(T& field, T value) {
        field = value;
        updateBonuses();
    }
    void updateBonuses();
    void updateSuspensionBonus();

    std::string _vehicleID;
    UpgradeMaxima _maxima;
    UpgradeLevels _levels;
    UpgradeLevels _bought;
    bool _automaticBonusUpdate = false;

    double _topSpeedBonus = 0;
    double _accelerationBonus = 0;
    double _tireFrictionBonus = 0;
    double _tankVolumeBonus = 0;
    double _airRotationBonus = 0;
};

}  // namespace trx
