#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trx {

class Texture;

/// The kinds of bonus that a driver can hold. Each copy is worth 1% per driver level.
class DriverBonuses {
public:
    static constexpr const char* DRIVER_CASH_BONUS = "_dr_cash";
    static constexpr const char* DRIVER_MAX_SPEED_BONUS = "_dr_max_speed";
    static constexpr const char* DRIVER_ACCELERATION_BONUS = "_dr_accel";
    static constexpr const char* DRIVER_FUEL_BONUS = "_dr_fuel";
    static constexpr const char* DRIVER_TIRES_BONUS = "_dr_tires";
    static constexpr const char* DRIVER_XP_BONUS = "_dr_exp";

    static bool exists(std::string_view bonusID);
    static std::vector<std::string> getBonusIDsForPurchase();

    /// Any other id, a blank slot's included, has a plus sign as its icon and "N/A" as its texts.
    static std::string getBonusTextureName(std::string_view bonusID);
    static Texture* getBonusTexture(std::string_view bonusID);
    static std::string getBonusTitle(std::string_view bonusID);
    static std::string getBonusShortTitle(std::string_view bonusID);
    static std::string getBonusDescription(std::string_view bonusID);
    static std::string getBonusSpecialDescription(std::string_view bonusID);

    static constexpr int getBonusBasePrice(std::string_view /*bonusID*/) { return 20; }
    /// In gems, of the driver's next slot, whichever bonus goes into it.
    static int getBonusPrice(std::string_view bonusID, std::string_view driverID);

    /// Fractions: of one copy, and of all the copies that a driver holds.
    static constexpr double getPercentBonusByLevel(int level) { return level * 0.01; }
    static double getTotalPercentBonus(std::string_view driverID, std::string_view bonusID, int level);
};

}  // namespace trx
