#pragma once

#include "game/gameSetup/drivers/Driver.hpp"

#include <array>

namespace trx {

/// The catalogue of drivers. It reads the user record, which must be registered first.
class DriverPresets {
public:
    static constexpr const char* MAX = "dm";
    static constexpr const char* BLINDMAN = "bm";
    static constexpr const char* BLONDE = "bd";
    static constexpr const char* BLUEHAIR = "bh";
    static constexpr const char* DREADLOCKS = "dl";
    static constexpr const char* DUDE = "dd";
    static constexpr const char* HELMETED = "hm";
    static constexpr const char* PUNKER = "pk";
    static constexpr const char* WELDER = "wd";
    static constexpr const char* CYLINDER = "cy";
    static constexpr const char* HIPSTER = "hi";
    static constexpr const char* PLAGUE_DOC = "pd";
    static constexpr const char* BIKER = "bk";
    static constexpr const char* GASMASK = "gm";
    static constexpr const char* SKINHEAD = "sh";
    static constexpr const char* CUBE = "cb";

    /// The starter drivers, of whom each player gets one for free.
    static constexpr std::array randomChoose{MAX, BLINDMAN, BLONDE, BLUEHAIR};
    /// This player's free driver; empty until the start-up sets it.
    static std::string& DEFAULT();

    /// Builds the records now rather than at the first look-up.
    static void initDrivers();
    /// Makes DEFAULT() free and gives the other starters one price.
    static void overrideDriverValues();

    static bool exists(std::string_view driverID);
    /// Null for an unknown id; the texts below are empty for one.
    static Driver* getDriver(std::string_view driverID);
    /// All ids, in the order of the driver picker.
    static const std::vector<std::string>& list();
    /// What follows "head_", "body_" and "hand_" in the driver's texture names.
    static std::string getDriverBaseTextureName(std::string_view driverID);
    /// In the player's language, if that has a name for the driver.
    static std::string getDriverName(std::string_view driverID);

    /// The copies of a bonus that the driver holds, default and bought.
    static int getTotalBonusesByType(std::string_view driverID, std::string_view bonusID);
    /// Whether the player can afford some locked driver.
    static bool canBuyDriver();
    static int getNumOfUnlockedDrivers();

    /// Around the roster; DEFAULT() if nobody qualifies. No driver belongs to a group, so naming one finds nobody.
    static std::string getNextUnlockedDriver(std::string_view currentDriver, std::string_view groupID = {},
                                             bool skipDefault = true);
    static std::string getPrevUnlockedDriver(std::string_view currentDriver, std::string_view groupID = {},
                                             bool skipDefault = true);
};

}  // namespace trx
