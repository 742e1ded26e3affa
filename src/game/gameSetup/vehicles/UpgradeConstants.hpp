#pragma once

#include <string>
#include <string_view>

namespace trx {

class Texture;

/// The five kinds of vehicle upgrade.
class UpgradeConstants {
public:
    static constexpr int ENGINE_UPGRADES = 1;
    static constexpr int TIRE_FRICTION_UPGRADES = 2;
    static constexpr int TANK_VOLUME_UPGRADES = 3;
    static constexpr int AIR_ROTATION_UPGRADES = 4;
    static constexpr int SUSPENSION_UPGRADES = 5;

    static constexpr int kindCount = 5;
    /// A kind's place in a list of all five. Throws a RangeError for any other number.
    static std::size_t indexOf(int upgradeID);

    /// For any other number: no icon, an empty id, and "N/A" as the texts.
    static std::string getUpgradeTextureName(int upgradeID);
    static Texture* getUpgradeTexture(int upgradeID);
    /// The kind's name in analytics events.
    static std::string getUpgradeStringID(int upgradeID);
    static std::string getUpgradeTitle(int upgradeID);
    static std::string getUpgradeDescription(int upgradeID);

    /// In coins, of one more level when `upgradeLevel` are bought. All kinds cost the same.
    static int getUpgradePrice(int upgradeID, int upgradeLevel, std::string_view vehicleID);
    /// Whether the vehicle's levels have a base price of their own (a gold id through its base vehicle's), rather than
    /// that of any other id.
    static bool hasOwnPrice(std::string_view vehicleID);
};

}  // namespace trx
