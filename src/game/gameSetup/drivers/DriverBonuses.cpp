/*
 * Answers questions about bonuses from one constant table, and works out their price and effect
 * from a driver's data. Look-ups by id go through findRow, and an id without a row falls back to a
 * fixed icon or text instead of failing. Texts are found by adding a suffix to the row's key. The
 * price depends on the driver's level and the bonuses held, the effect on the level passed in and
 * the copies held.
 */
#include "game/gameSetup/drivers/DriverBonuses.hpp"

#include "game/gameData/DriverData.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"
#include "kelve/Game.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/utils/Tables.hpp"

namespace trx {

namespace {

// A new kind of bonus needs a row here, and texts for its key with each of the suffixes.
struct BonusRow {
    std::string_view id;
    const char* icon;
    const char* titleKey;  // with "_UC" the short title's, with "_D" the description's
    bool forSale;
};

// clang-format off
constexpr BonusRow bonuses[] = {
    {DriverBonuses::DRIVER_CASH_BONUS,         "player_upgrade_coin",   "COINS_B",    true},
    {DriverBonuses::DRIVER_MAX_SPEED_BONUS,    "player_upgrade_engine", "SPEED_B",    true},
    {DriverBonuses::DRIVER_ACCELERATION_BONUS, "player_upgrade_turbo",  "ACCEL_B",    true},
    {DriverBonuses::DRIVER_FUEL_BONUS,         "player_upgrade_gas",    "FUEL_B",     true},
    {DriverBonuses::DRIVER_TIRES_BONUS,        "player_upgrade_tires",  "FRICTION_B", true},
    {DriverBonuses::DRIVER_XP_BONUS,           "player_upgrade_xp",     "XP_B",       false},
};
// clang-format on

constexpr int gemsPerDriverLevel = 2;
constexpr int gemsPerSlot = 10;

constexpr const char* noText = "N/A";

// The suffix picks the text: "COINS_B" with "_D" asks for "COINS_B_D".
std::string textOf(std::string_view bonusID, const std::string& keySuffix) {
    const BonusRow* bonus = findRow(bonuses, bonusID);
    return bonus ? Game::text(bonus->titleKey + keySuffix) : noText;
}

}  // namespace

bool DriverBonuses::exists(std::string_view bonusID) {
    return findRow(bonuses, bonusID) != nullptr;
}

std::vector<std::string> DriverBonuses::getBonusIDsForPurchase() {
    std::vector<std::string> ids;
    for (const BonusRow& bonus : bonuses) {
        // Leaves out the experience bonus, which drivers can hold only by other means than this
        // list.
        if (bonus.forSale) ids.emplace_back(bonus.id);
    }
    return ids;
}

std::string DriverBonuses::getBonusTextureName(std::string_view bonusID) {
    const BonusRow* bonus = findRow(bonuses, bonusID);
    return bonus ? bonus->icon : "btn_ico_plus";
}

Texture* DriverBonuses::getBonusTexture(std::string_view bonusID) {
    return AAssets::getTexture(getBonusTextureName(bonusID));
}

std::string DriverBonuses::getBonusTitle(std::string_view bonusID) {
    return textOf(bonusID, "");
}

std::string DriverBonuses::getBonusShortTitle(std::string_view bonusID) {
    // Checked here as well as in textOf, so that an unknown id gives a bare "N/A" without the "+
    // 1% " in front.
    return exists(bonusID) ? "+ 1% " + textOf(bonusID, "_UC") : noText;
}

std::string DriverBonuses::getBonusDescription(std::string_view bonusID) {
    return textOf(bonusID, "_D");
}

std::string DriverBonuses::getBonusSpecialDescription(std::string_view bonusID) {
    const BonusRow* bonus = findRow(bonuses, bonusID);
    // The text is the same for every bonus on sale; the experience bonus gets "N/A" like an
    // unknown id.
    return bonus && bonus->forSale ? Game::text("FELVL") : noText;
}

int DriverBonuses::getBonusPrice(std::string_view /*bonusID*/, std::string_view driverID) {
    const DriverData& driver = DriverData::getCachedDriverData(driverID);
    const int held = static_cast<int>(driver.getAllBonuses(false).size());
    // A driver at level 3 who holds two bonuses pays 2 * 3 + 10 * (2 + 1) = 36 gems. Default
    // bonuses count as held, so they raise the price as well.
    return gemsPerDriverLevel * DriverExperienceFunction::_getLevel(driver.xp()).level() + gemsPerSlot * (held + 1);
}

double DriverBonuses::getTotalPercentBonus(std::string_view driverID, std::string_view bonusID, int level) {
    // Two copies at level 5 give 2 * 0.05 = 0.1. A driver who is unknown or has no copy gets 0.
    return DriverPresets::getTotalBonusesByType(driverID, bonusID) * getPercentBonusByLevel(level);
}

}  // namespace trx
