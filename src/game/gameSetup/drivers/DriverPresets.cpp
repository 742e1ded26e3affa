/*
 * Builds the driver records from a constant roster and answers look-ups, counts and picker steps
 * on them. The records live in a singleton that is built on first use, and building them reads
 * saved lock states, so the user record has to be there by then. The free starter's id has a
 * singleton of its own, which should be set before the starter prices are overridden. Questions
 * that the roster alone can answer do not build the records.
 */
#include "game/gameSetup/drivers/DriverPresets.hpp"

#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameSetup/WalkAround.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/Tables.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {

constexpr const char* cash = DriverBonuses::DRIVER_CASH_BONUS;
constexpr const char* speed = DriverBonuses::DRIVER_MAX_SPEED_BONUS;
constexpr const char* fuel = DriverBonuses::DRIVER_FUEL_BONUS;
constexpr const char* tires = DriverBonuses::DRIVER_TIRES_BONUS;
constexpr const char* xp = DriverBonuses::DRIVER_XP_BONUS;

// Both the width of a roster row and the number of slots each driver gets, so a row cannot list
// more bonuses than fit.
constexpr int bonusSlots = 4;
constexpr int starterCoinPrice = 2500;  // replaces the prices of the first four rows at start-up

// One line of the roster. Bonuses that a row leaves out are null and stand for free slots: a
// driver with three defaults has one left to fill.
struct DriverRow {
    std::string_view id;
    const char* name;
    const char* textures;
    int coins;
    int gems;
    std::array<const char*, bonusSlots> bonuses;
};

using D = DriverPresets;

// clang-format off
constexpr DriverRow roster[] = {
    // id           name             textures        coins   gems  default bonuses
    {D::MAX,        "Mason",         "max",          0,      0,    {speed}},
    {D::BLINDMAN,   "Clown",         "blindman",     2500,   0,    {tires}},
    {D::BLONDE,     "Blonde",        "blonde",       5000,   0,    {cash}},
    {D::BLUEHAIR,   "Bluehair",      "bluehair",     10000,  0,    {fuel}},
    {D::DREADLOCKS, "Dreadlocks",    "dreadlocks",   50000,  0,    {speed, tires}},
    {D::DUDE,       "Dude Ian",      "dude",         125000, 0,    {fuel,  xp}},
    {D::HELMETED,   "Harry Helmet",  "helmeted",     100000, 0,    {xp,    speed}},
    {D::PUNKER,     "Punk",          "punker",       75000,  0,    {fuel,  tires}},
    {D::WELDER,     "Welder",        "welder",       0,      250,  {speed, tires, fuel}},
    {D::CYLINDER,   "Miles Monocle", "cylinder",     0,      100,  {cash,  xp,    cash}},
    {D::HIPSTER,    "Hipster",       "hipster",      0,      200,  {xp,    fuel,  tires}},
    {D::PLAGUE_DOC, "Plague Doctor", "plaguedoctor", 0,      500,  {xp,    fuel,  xp}},
    {D::BIKER,      "Biker",         "biker",        0,      400,  {xp,    speed, tires}},
    {D::GASMASK,    "Gasmask",       "gasmask",      0,      600,  {tires, fuel,  tires}},
    {D::SKINHEAD,   "Violet",        "skinhead",     0,      750,  {xp,    fuel,  fuel}},
    {D::CUBE,       "MR Cube",       "cube",         0,      1000, {xp,    speed, speed}},
};
// clang-format on

struct DriverCatalogue {
    // Adds one driver and one id per row, in roster order. getDriver() relies on that order to
    // turn a row's position into a record.
    DriverCatalogue() {
        for (const DriverRow& row : roster) {
            const std::string textures = row.textures;
            // The next emplace_back may move the drivers, so this reference is good only within
            // its own pass. Once the constructor is done the vector no longer grows, and pointers
            // from getDriver() stay valid.
            Driver& driver =
                drivers.emplace_back(ids.emplace_back(row.id), row.name, row.name, "head_" + textures,
                                     "body_" + textures, "hand_" + textures, bonusSlots, row.coins, row.gems);
            for (const char* bonus : row.bonuses) {
                // Null ends up in the slots that the row does not name.
                if (bonus) driver.addBonus(bonus);
            }
        }
    }

    std::vector<Driver> drivers;
    std::vector<std::string> ids;
};

// Wraps the string to give the singleton a type of its own, rather than sharing one keyed on
// std::string.
struct DefaultDriver {
    std::string id;
};

std::vector<Driver>& drivers() {
    return singleton<DriverCatalogue>().drivers;
}

std::string nearestUnlocked(std::string_view start, int step, std::string_view groupID, bool skipDefault) {
    // A group id that is not empty turns everyone down, which leads to the fallback below.
    const auto qualifies = [&](const std::string& id) {
        return groupID.empty() && !D::getDriver(id)->locked() && !(skipDefault && id == D::DEFAULT());
    };
    // The walk reaches the start last, so the current driver comes back if nobody else qualifies.
    // With MAX as the default and only BLONDE and CUBE unlocked besides, a step on from CUBE
    // passes MAX and the locked BLINDMAN and stops at BLONDE. The fallback is the default driver
    // even when skipDefault is set.
    return walkAround(D::list(), start, step, qualifies).value_or(D::DEFAULT());
}

}  // namespace

std::string& DriverPresets::DEFAULT() {
    return singleton<DefaultDriver>().id;
}

void DriverPresets::initDrivers() {
    // The result is not needed; asking for the singleton is what builds it.
    singleton<DriverCatalogue>();
}

void DriverPresets::overrideDriverValues() {
    if (DEFAULT().empty()) DEFAULT() = MAX;
    // The roster's own prices no longer count for these four. If BLINDMAN is the default he costs
    // 0, while MAX, free in the roster, now costs 2500 and is locked unless the record has him
    // unlocked.
    for (const char* id : randomChoose) getDriver(id)->overridePrices(id == DEFAULT() ? 0 : starterCoinPrice, 0);
}

bool DriverPresets::exists(std::string_view driverID) {
    return findRow(roster, driverID) != nullptr;
}

Driver* DriverPresets::getDriver(std::string_view driverID) {
    const DriverRow* row = findRow(roster, driverID);
    // The row's offset in the roster is also the index of its record.
    return row ? &drivers()[row - roster] : nullptr;
}

const std::vector<std::string>& DriverPresets::list() {
    return singleton<DriverCatalogue>().ids;
}

std::string DriverPresets::getDriverBaseTextureName(std::string_view driverID) {
    const DriverRow* row = findRow(roster, driverID);
    return row ? row->textures : "";
}

std::string DriverPresets::getDriverName(std::string_view driverID) {
    const Driver* driver = getDriver(driverID);
    if (!driver) return {};
    // The driver's id serves as the text key, and an empty result means that there is no
    // translation.
    const std::string translated = Game::optionalText(driverID);
    return translated.empty() ? driver->name : translated;
}

int DriverPresets::getTotalBonusesByType(std::string_view driverID, std::string_view bonusID) {
    // Unknown ids stop here, before any driver data is asked for.
    if (!exists(driverID)) return 0;
    return static_cast<int>(
        std::ranges::count(DriverData::getCachedDriverData(driverID).getAllBonuses(false), bonusID));
}

bool DriverPresets::canBuyDriver() {
    const Currency& currency = Currency::getInstance();
    return std::ranges::any_of(drivers(), [&](const Driver& driver) {
        // Both prices have to be covered, but a price of 0 asks for nothing: WELDER needs 250
        // diamonds and no coins.
        return driver.locked() && driver.coinPrice <= currency.coins() && driver.gemsPrice <= currency.diamonds();
    });
}

int DriverPresets::getNumOfUnlockedDrivers() {
    // Includes the free default driver, whom the picker steps skip unless told otherwise.
    return static_cast<int>(std::ranges::count(drivers(), false, &Driver::locked));
}

std::string DriverPresets::getNextUnlockedDriver(std::string_view currentDriver, std::string_view groupID,
                                                 bool skipDefault) {
    return nearestUnlocked(currentDriver, 1, groupID, skipDefault);
}

std::string DriverPresets::getPrevUnlockedDriver(std::string_view currentDriver, std::string_view groupID,
                                                 bool skipDefault) {
    return nearestUnlocked(currentDriver, -1, groupID, skipDefault);
}

}  // namespace trx
