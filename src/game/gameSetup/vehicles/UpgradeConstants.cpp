#include "game/gameSetup/vehicles/UpgradeConstants.hpp"

#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "kelve/Game.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/utils/Tables.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>
#include <cmath>

namespace trx {

namespace {

struct KindRow {
    int id;
    const char* icon;
    const char* analyticsID;
    const char* textKey;  // with "_T" the title's, with "_D" the description's
};

struct PriceRow {
    std::string_view id;
    int coins;  // of the first level
};

using U = UpgradeConstants;
using V = VehiclePresets;

// clang-format off
constexpr KindRow kinds[] = {
    {U::ENGINE_UPGRADES,        "btn_ico_engine",      "ENGINE_UPGR",        "ENGINE_U"},
    {U::TIRE_FRICTION_UPGRADES, "btn_ico_tires",       "TIRE_FRICTION_UPGR", "TIRE_FRIC_U"},
    {U::TANK_VOLUME_UPGRADES,   "btn_ico_tank",        "TANK_VOLUME_UPGR",   "TANK_VOL_U"},
    {U::AIR_ROTATION_UPGRADES,  "btn_ico_spin",        "AIR_ROTATION_UPGR",  "AIR_ROT_U"},
    {U::SUSPENSION_UPGRADES,    "btn_ico_suspensions", "SUSPENSION_UPGR",    "SUSPENSION_U"},
};

// A gold variant pays what its base vehicle does.
constexpr PriceRow basePrices[] = {
    {V::MUSTANG,       500},
    {V::MOTORBIKE,     750},
    {V::BUGGY,         1000},
    {V::ATV,           1250},
    {V::MONSTER_TRUCK, 1500},
};
constexpr PriceRow anyOtherVehicle{"", 1000};
// clang-format on

// Each later level costs the base price times the levels bought times a factor that keeps falling.
constexpr double firstFactor = 1.8;
constexpr double factorStep = 0.04;
constexpr double lowestFactor = 1.2;
constexpr double priceStep = 100;

std::string textOf(int upgradeID, const std::string& keySuffix) {
    const KindRow* kind = findRow(kinds, upgradeID);
    return kind ? Game::text(kind->textKey + keySuffix) : "N/A";
}

}  // namespace

std::size_t UpgradeConstants::indexOf(int upgradeID) {
    const KindRow* kind = findRow(kinds, upgradeID);
    if (!kind) throw RangeError("[UpgradeConstants] there is no upgrade " + std::to_string(upgradeID) + "!");
    return kind - kinds;
}

std::string UpgradeConstants::getUpgradeTextureName(int upgradeID) {
    const KindRow* kind = findRow(kinds, upgradeID);
    return kind ? kind->icon : "";
}

Texture* UpgradeConstants::getUpgradeTexture(int upgradeID) {
    const KindRow* kind = findRow(kinds, upgradeID);
    return kind ? AAssets::getTexture(kind->icon) : nullptr;
}

std::string UpgradeConstants::getUpgradeStringID(int upgradeID) {
    const KindRow* kind = findRow(kinds, upgradeID);
    return kind ? kind->analyticsID : "";
}

std::string UpgradeConstants::getUpgradeTitle(int upgradeID) {
    return textOf(upgradeID, "_T");
}

std::string UpgradeConstants::getUpgradeDescription(int upgradeID) {
    return textOf(upgradeID, "_D");
}

int UpgradeConstants::getUpgradePrice(int /*upgradeID*/, int upgradeLevel, std::string_view vehicleID) {
    const int base = rowOr(basePrices, V::baseOf(vehicleID), anyOtherVehicle).coins;
    if (upgradeLevel == 0) return base;

    // The order matters: a product just below a round figure is cut to the step beneath, and players know those prices.
    const double bought = upgradeLevel;
    const double factor = std::max(firstFactor - (bought - 1) * factorStep, lowestFactor);
    return toInt32(std::trunc(base * bought * factor / priceStep) * priceStep);
}

bool UpgradeConstants::hasOwnPrice(std::string_view vehicleID) {
    return findRow(basePrices, V::baseOf(vehicleID)) != nullptr;
}

}  // namespace trx
