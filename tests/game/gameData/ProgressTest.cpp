/*
 * Checks how the player's progress is saved, repaired and counted, by calling the data classes
 * directly. The tests with a fixture write a real save in a temporary folder and reopen it as
 * after a kill. The tests of damaged saves put raw values into the stores first and call
 * startPlayerProgress afterwards, since the values have to be there when the records are read. The
 * rest use the setters, signals and price tables, and compare them with exact numbers.
 */
#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/PlayerProgress.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameData/VehicleData.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "harness/support/TemporaryFolder.hpp"
#include "kelve/utils/Utils.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/storage/Stores.hpp"
#include "platform/storage/ValueJson.hpp"
#include "support/CapturedStderr.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <memory>
#include <tuple>

namespace trx {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// Gives what has been flushed, not what is in memory, so a test can tell a change that was saved
// from one that was merely made.
Value saved(const std::string& store) {
    return Stores::getInstance().flushedData(store);
}

// Goes past the setters of the data classes and merges the members into the store as they are,
// which lets a test plant values of the wrong kind or range.
void plant(const std::string& store, const Value& members) {
    Utils::mergeObjectProperties(Stores::getInstance().data(store), members);
}

class SavedProgress : public testing::Test {
protected:
    /// Only what has been flushed survives, as after a kill.
    UserData& restart() {
        // The order matters: what was flushed is committed, the objects holding the old state are
        // ended, and then the stores are opened on the same folder. References taken before the
        // call must not be used after it. On an empty folder this is the first start.
        Stores::getInstance().commit();
        endSingletons();
        Stores::getInstance().open(_folder.path());
        return startPlayerProgress();
    }

    /// The values kept aside in the save, by store and key, as they read back once the stores are closed.
    std::vector<std::tuple<std::string, std::string, Value>> keptAside() const {
        // The singletons are gone after this, so a test calls it last or restarts before it uses
        // the game data again.
        Stores::getInstance().commit();
        endSingletons();  // which hold the file
        sqlite3* connection = nullptr;
        sqlite3_open((_folder / "progress.db").c_str(), &connection);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(connection, sqlite3_close);
        sqlite3_stmt* statement = nullptr;
        // The order of insertion lets the caller match the rows by index with the values it
        // damaged one after another.
        EXPECT_EQ(sqlite3_prepare_v2(connection, "SELECT store, key, json FROM damaged_values ORDER BY rowid", -1,
                                     &statement, nullptr),
                  SQLITE_OK);
        std::vector<std::tuple<std::string, std::string, Value>> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto column = [&](int index) {
                // SQLite may reuse the text at the next step, so it is copied at once.
                return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)));
            };
            // A value that does not parse is listed as the text "unreadable", so it shows up as a
            // difference instead of a missing row.
            rows.emplace_back(column(0), column(1), parseJson(column(2)).value_or("unreadable"));
        }
        // Has to come before the connection closes at the end of the method, as sqlite3_close
        // refuses while a statement is open.
        sqlite3_finalize(statement);
        return rows;
    }

private:
    TemporaryFolder _folder;
};

TEST_F(SavedProgress, EverythingEarnedSurvivesARestart) {
    UserData& before = restart();
    // Copied as a number, because the object it comes from ends with the next restart.
    const double firstRun = before.timeFirstRun();
    before.setGamesPlayed(12);
    Currency::getInstance().setCoinsNoSave(4321);
    DriverPresets::getDriver("cy")->setLocked(false);
    VehiclePresets::getVehicleProperties("ATV_GOLD")->setPriceLocked(false);
    // The selection comes first, since the calls below write to the records of the driver, vehicle
    // and level that are current at that moment.
    PlayerData& selection = before.playerData();
    selection.setCurrentDriverID("cy");
    selection.setCurrentVehicleID("ATV_GOLD");
    selection.setCurrentLevelID("lvl_04");
    selection.currentDriverData().setXp(10000);
    selection.currentDriverData().setPurchaseBonus(3, "_dr_accel");
    selection.currentVehicleData().setTankVolumeUpgrades(5);
    selection.currentLevelData().setLocked(false);
    selection.currentLevelData().setDriversBestDistance("cy", 5000);
    // The coins were set without saving, so they depend on this flush to outlive the restart.
    DataStorage::flushChangedStores();

    UserData& user = restart();
    EXPECT_EQ(user.applicationStarts(), 2);
    EXPECT_EQ(user.gamesPlayed(), 12);
    // Keeps the comparison below from passing on two zeros.
    EXPECT_GT(firstRun, 1e12);
    EXPECT_EQ(user.timeFirstRun(), firstRun);
    EXPECT_EQ(Currency::getInstance().coins(), 4321);
    EXPECT_EQ(DriverPresets::getNextUnlockedDriver("dm"), "cy");
    EXPECT_EQ(VehiclePresets::getPreviousUnlockedVehicle("MUSTANG"), "ATV_GOLD");
    EXPECT_EQ(user.playerData().currentDriverData().xp(), 10000);
    // The bought bonus sits in slot 3, counted from zero, behind three that this test did not buy.
    EXPECT_EQ(user.playerData().currentDriverData().getAllBonuses(),
              (Texts{"_dr_cash", "_dr_exp", "_dr_cash", "_dr_accel"}));
    EXPECT_EQ(user.playerData().currentVehicleData().tankVolumeUpgrades(), 5);
    EXPECT_EQ(user.playerData().currentLevelData().bestDriverID(), "cy");
    EXPECT_FALSE(LevelPresets::getLevelSettings("lvl_04")->locked());
    EXPECT_EQ(LevelPresets::getLevelSettings("lvl_04")->bestDistance(), 5000);
}

TEST_F(SavedProgress, TheStarterStaysFreeWhenTheFirstStartWasKilled) {
    const std::string starter = restart().defaultPlayer();
    // Nothing is flushed by the test between the starts, so each one counts as the first again,
    // yet the starter has to stay the same. Twelve rounds make it unlikely that a fresh draw would
    // match by luck.
    for (int start = 0; start < 12; ++start) {
        UserData& user = restart();
        ASSERT_EQ(user.applicationStarts(), 1);
        ASSERT_EQ(user.playerData().currentDriverID(), starter);
    }
    EXPECT_EQ(DriverPresets::getNumOfUnlockedDrivers(), 1);
    // The comparison is by content, as one side is a std::string. The starter costs nothing and
    // the others 2500 each.
    for (const char* id : DriverPresets::randomChoose)
        EXPECT_EQ(DriverPresets::getDriver(id)->coinPrice, id == starter ? 0 : 2500);
}

TEST_F(SavedProgress, ABalanceOfTheWrongKindIsKeptAsideAndNamedAndThePlayerStartsAfresh) {
    // Each entry is wrong in its own way: a text, a number far beyond an int, no number at all, a
    // debt, one more than the largest int of 2147483647, a boolean, and a list around a sound
    // number.
    const ValueList odd{"5000", 1e300, NAN, -1, 2147483648.0, true, Value::list({5000})};
    for (const Value& balance : odd) {
        restart();
        Stores::getInstance().data("_Crc").set("_cs", balance);
        Stores::getInstance().flush("_Crc");
        int coins = 0;
        // The balance is read inside the captured run, because the restart ended the old Currency
        // and the new one comes into being there at the latest. A message written at that point
        // would otherwise be missed.
        const auto reopen = [&] {
            restart();
            coins = Currency::getInstance().coins();
        };
        EXPECT_THAT(stderrOf(reopen),
                    AllOf(IsOneLineAbout("\"_cs\""), HasSubstr("\"_Crc\""), HasSubstr("damaged_values")));
        EXPECT_EQ(coins, 1000);
        // Earning writes a sound balance over the dropped one, so the second reopening finds 1005
        // and has nothing to tell.
        Currency::getInstance().earn(Currency::COINS, 5);

        EXPECT_EQ(stderrOf(reopen), "");
        EXPECT_EQ(coins, 1005);
    }
    const auto kept = keptAside();
    // Every round adds one row and the silent reopenings add none. The test stops here on a
    // mismatch, as the loop below uses one index for both lists.
    ASSERT_EQ(kept.size(), odd.size());
    for (std::size_t index = 0; index < odd.size(); ++index) {
        const auto& [store, key, value] = kept[index];
        EXPECT_EQ(store + "/" + key, "_Crc/_cs");
        // NaN is not equal to itself, so it needs a check of its own.
        if (odd[index].isNumber() && std::isnan(odd[index].number())) {
            EXPECT_TRUE(value.isNumber() && std::isnan(value.number()));
        } else {
            EXPECT_EQ(value, odd[index]);
        }
    }
}

// Mixes sound and broken members within the same stores, to show that each is judged alone: the 7
// starts become 8 with this one, while the text beside them is dropped.
TEST(DamagedSave, StartsAndKeepsWhatIsSound) {
    plant("ZMB.default._gd", Value::map({{"_appStart", 7}, {"_gp", "many"}, {"_ptcu", 3}, {"_dpl", "zz"}}));
    plant("ZMB.default._upl",
          Value::map({{"bm", 1}, {"bd", Value::map({{"locked", 0}})}, {"bh", Value::map({{"locked", false}})}}));
    plant("a_hrac", Value::map({{"cd", "zz"}, {"cv", 4}, {"cl", "lvl_99"}}));
    plant("_Crc", Value::map({{"_cs", true}, {"_ds", 77}}));
    plant("_vu", Value::map({{Utils::scrambleString("ATV") + "l", 0}}));
    plant("d_dm", Value::map({{"sb", 1600}, {"kv", Value::map({{"1", 5}, {"2", "_dr_fuel"}})}}));
    plant("l_lvl_06", Value::map({{"bd", NAN}, {"bvds", 3}, {"bdds", Value::map({{"dm", 900}, {"bm", "far"}})}}));

    UserData& user = startPlayerProgress();
    const PlayerData& selection = user.playerData();
    EXPECT_EQ(selection.currentDriverID(), "dm");
    EXPECT_EQ(selection.currentVehicleID(), "MUSTANG");
    EXPECT_EQ(selection.currentLevelID(), "lvl_06");
    // Asking for a level that does not exist gives a locked record instead of failing.
    EXPECT_TRUE(LevelData::getCachedLevelData("lvl_99").locked());
    EXPECT_EQ(user.applicationStarts(), 8);
    EXPECT_EQ(user.payToContinueUsed(), 3);
    EXPECT_EQ(Currency::getInstance().coins(), 1000);
    EXPECT_EQ(Currency::getInstance().diamonds(), 77);
    // The starter and "bh". The 1 is no map and the 0 is no boolean, so neither of them counts as
    // unlocked.
    EXPECT_EQ(DriverPresets::getNumOfUnlockedDrivers(), 2);
    // The 5 in slot 1 is dropped and the bonus from slot 2 moves up into the gap.
    EXPECT_EQ(selection.currentDriverData().getAllBonuses(), (Texts{"_dr_max_speed", "_dr_fuel", "", ""}));
    EXPECT_EQ(selection.currentLevelData().getDriversBestDistances(), (LevelData::Distances{{"dm", 900}}));

    // What was dropped can be written again.
    user.setGamesPlayed(1);
    DriverPresets::getDriver("bm")->setLocked(false);
    VehicleProperties::setPriceLockedState("ATV", false);
    // The planted best distance was NaN, which compares false with everything; had it stayed, 50
    // could not have beaten it.
    selection.currentLevelData().setVehicleBestDistance("ATV", 50);
    EXPECT_EQ(selection.currentLevelData().bestDistance(), 50);
}

// Here most values are of the right kind but out of range. INT_MAX games fit in an int, but one
// more would overflow, so the count reads as 0, and 3e9 coins do not fit at all.
TEST(DamagedSave, NumbersThatPlayCannotReachReadAsDefaults) {
    plant("ZMB.default._gd", Value::map({{"_appStart", 7}, {"_gp", INT_MAX}, {"_ptcu", -3}}));
    plant("_Crc", Value::map({{"_cs", 3e9}, {"_ds", NAN}}));
    plant("d_dm", Value::map({{"sb", -4}, {"lrl", -2e9}}));
    plant("v_MUSTANG", Value::map({{"eu", -5}, {"su", 1e9}, {"tvu", 7}}));

    UserData& user = startPlayerProgress();
    EXPECT_EQ(user.gamesPlayed(), 0);
    EXPECT_EQ(user.payToContinueUsed(), 0);
    EXPECT_EQ(Currency::getInstance().coins(), 1000);
    EXPECT_EQ(Currency::getInstance().diamonds(), 20);
    const DriverData& driver = user.playerData().currentDriverData();
    EXPECT_EQ(driver.xp(), -4);  // a run that ends behind its start does that
    EXPECT_EQ(driver.lastRewardedLevel(), 1);
    const VehicleData& vehicle = user.playerData().currentVehicleData();
    // The three upgrades are judged one by one: -5 and 1e9 fall back to 0, and the 7 is kept.
    EXPECT_EQ((std::vector{vehicle.engineUpgrades(), vehicle.suspensionUpgrades(), vehicle.tankVolumeUpgrades()}),
              (std::vector{0, 0, 7}));
}

TEST(DamagedSave, ABonusBehindAGapIsNotOverwrittenByTheNextPurchase) {
    plant("d_dm", Value::map({{"kv", Value::map({{"2", "_dr_fuel"}})}}));
    startPlayerProgress();
    DriverData& driver = DriverData::getCachedDriverData("dm");
    // Passing false leaves the empty slots out, so the size is the next free slot, 2 here. The
    // planted bonus also has the key 2 and would be lost if the purchase simply replaced it, so
    // the gap before it has to be closed first.
    driver.setPurchaseBonus(static_cast<int>(driver.getAllBonuses(false).size()), "_dr_cash");
    EXPECT_EQ(driver.getAllBonuses(), (Texts{"_dr_max_speed", "_dr_fuel", "_dr_cash", ""}));
}

TEST(Currency, EarningsNeverWrapIntoDebt) {
    Currency& currency = Currency::getInstance();
    currency.setCoins(INT_MAX - 5);
    // The sum would pass INT_MAX by 95, and overflow of a signed int is undefined in C++, so the
    // balance has to stop at the limit.
    currency.earnNoSave(Currency::COINS, 100);
    EXPECT_EQ(currency.coins(), INT_MAX);
}

TEST(Currency, AnnouncesEveryChangeButSavesOnlyWhenAsked) {
    Currency& currency = Currency::getInstance();
    Owner owner;
    std::vector<int> heard;
    currency.onCoinsChanged_Sig.add(&owner, [&](int balance, int delta) {
        // Balance and change are stored one after the other, so a single announcement gives two
        // numbers: from 1000 to 750 is 750 and -250.
        heard.insert(heard.end(), {balance, delta});
    });

    currency.setCoinsNoSave(750);
    EXPECT_TRUE(saved("_Crc")["_cs"].isNone());
    // Saving the diamonds writes the whole store and takes the unsaved coins along. It adds
    // nothing to the list, as the handler listens to coins.
    currency.setDiamonds(22);
    EXPECT_EQ(saved("_Crc")["_cs"].number(), 750);
    EXPECT_EQ(heard, (std::vector{750, -250}));
}

TEST(UserData, ClearingSparesBoughtDriversAndBalances) {
    UserData& user = startPlayerProgress();
    Currency::getInstance().setCoins(5);
    DriverPresets::getDriver("dl")->setLocked(false);
    user.setGamesPlayed(3);
    user.playerData().setCurrentVehicleID("BUGGY");
    // Goes to the record of the BUGGY, which the line above made current. After clearing, the
    // selection is back on the MUSTANG, so the check below asks for that record by its id.
    user.playerData().currentVehicleData().setEngineUpgrades(2);

    user.clearData();
    EXPECT_EQ(user.gamesPlayed(), 0);
    EXPECT_EQ(user.playerData().currentVehicleID(), "MUSTANG");
    EXPECT_EQ(VehicleData::getCachedVehicleData("BUGGY").engineUpgrades(), 0);
    EXPECT_EQ(Currency::getInstance().coins(), 5);
    EXPECT_TRUE(saved("ZMB.default._upl") == Value::map({{"dl", Value::map({{"locked", false}})}}));
}

TEST(PlayerData, AnnouncesAVehicleOnceItsRecordIsCurrent) {
    PlayerData& selection = startPlayerProgress().playerData();
    Owner owner;
    std::string heard;
    // Reads the record from within the announcement. If the signal came before the change of
    // record, the id of the former vehicle would be heard.
    selection.onVehicleChanged_Sig.add(
        &owner, [&](PlayerData& data) { heard = data.currentVehicleData().currentLoadedVehicleID(); });
    selection.setCurrentVehicleID("BUGGY");
    EXPECT_EQ(heard, "BUGGY");
    EXPECT_EQ(saved("a_hrac")["cv"].text(), "BUGGY");
}

TEST(Upgrades, PricesFollowTheRoundingThatPlayersKnow) {
    // Vehicle, upgrades already bought, price of the next one. All the prices are whole hundreds,
    // so a change in rounding shows at once.
    const std::tuple<const char*, int, int> prices[] = {
        {"MUSTANG", 0, 500},        {"MUSTANG", 1, 900},  {"MUSTANG", 5, 4100},
        {"MUSTANG_GOLD", 11, 7600}, {"BUGGY", 11, 15300}, {"MONSTERTRUCK", 5, 12300},
        {"ATV", 1, 2200},           {"TRUCK", 0, 1000},   {"TRUCK", 20, 24000},
    };
    for (const auto& [vehicle, bought, price] : prices)
        EXPECT_EQ(UpgradeConstants::getUpgradePrice(1, bought, vehicle), price) << vehicle << bought;
}

TEST(Upgrades, StatsFollowTheirOwnVehiclesRecord) {
    // Taken before any upgrade is set, so the values below show that the stats follow later
    // changes of the record. The plain MUSTANG has a record of its own, with 3 engine upgrades
    // against 10.
    const VehicleStats& gold = VehicleStats::getCachedVehicleStats("MUSTANG_GOLD");
    VehicleData::getCachedVehicleData("MUSTANG_GOLD").setEngineUpgrades(10);
    VehicleData::getCachedVehicleData("MUSTANG_GOLD").setSuspensionUpgrades(10);
    VehicleData::getCachedVehicleData("MUSTANG").setEngineUpgrades(3);
    VehicleData::getCachedVehicleData("MONSTERTRUCK").setSuspensionUpgrades(2);

    // Compared exactly, down to the last digit of the double, so even doing the same sums in
    // another order may fail here.
    EXPECT_EQ(gold.topSpeedBonus(), 10.799999999999999);
    EXPECT_EQ(gold.accelerationBonus(), 1920);
    EXPECT_EQ(gold._lineJoinFrequencyBonus, 4);
    EXPECT_EQ(VehicleStats::getCachedVehicleStats("MUSTANG").topSpeedBonus(), 4.5);
    EXPECT_EQ(VehicleStats::getCachedVehicleStats("MONSTERTRUCK")._distanceJoinFrequencyBonus, 0.4);
    EXPECT_EQ(VehicleStats::getCachedVehicleStats("MONSTERTRUCK")._suspensionPowerDownBonus, 0.004);
    EXPECT_EQ(VehicleStats::getNewVehicleStats("MONSTERTRUCK_GOLD")->maxUpgrades(UpgradeConstants::SUSPENSION_UPGRADES),
              15);
    EXPECT_EQ(VehicleStats::getNewVehicleStats("KART_GOLD")->maxEngineUpgrades(), 3);
}

TEST(Drivers, ExperienceAndLevels) {
    // The first pair fixes the type for the rest, which makes them all doubles. A negative
    // distance comes back as negative experience, and the yield per metre grows with the distance:
    // 1.25 at 500, 3 at 1000 and 5 at 3000.
    for (const auto& [metres, experience] : {std::pair{-4.5, -4.5}, {500, 625}, {1000, 3000}, {3000, 15000}}) {
        EXPECT_EQ(DriverExperienceFunction::_getExperience(metres * 100), experience);
    }
    // The pairs sit at the edges: 1499 is still level 1 and 1500 is level 2, a negative total
    // stays at level 1, and 5000000 gives 20.
    for (const auto& [total, level] :
         {std::pair{-4, 1}, {1499, 1}, {1500, 2}, {10000, 3}, {902499, 19}, {5000000, 20}}) {
        EXPECT_EQ(DriverExperienceFunction::_getLevel(total).level(), level) << total;
    }
    // Level 2 spans 8500 points from 1500, so it ends at 10000, where level 3 is expected above.
    EXPECT_EQ(DriverExperienceFunction::_getLevel(1500).levelXPScope(), 8500);
}

TEST(Drivers, BonusesCostMoreAndGiveMoreAsTheyGrow) {
    startPlayerProgress();
    EXPECT_EQ(DriverBonuses::getBonusPrice("_dr_fuel", "dm"), 22);
    DriverData::getCachedDriverData("dm").setPurchaseBonus(1, "_dr_accel");
    DriverData::getCachedDriverData("dm").setPurchaseBonus(4, "_dr_accel");  // beyond the slots
    // One bonus bought raises the price from 22 to 32. The purchase for slot 4 is ignored, as the
    // slots run from 0 to 3.
    EXPECT_EQ(DriverBonuses::getBonusPrice("_dr_fuel", "dm"), 32);
    EXPECT_EQ(DriverBonuses::getTotalPercentBonus("dm", "_dr_accel", 2), 0.02);
    EXPECT_EQ(DriverBonuses::getTotalPercentBonus("cy", "_dr_cash", 3), 0.06);

    EXPECT_FALSE(DriverPresets::canBuyDriver());
    Currency::getInstance().setDiamonds(100);
    EXPECT_TRUE(DriverPresets::canBuyDriver());
}

TEST(Catalogues, ANewPlayerHasOneVehicleAndOneTrack) {
    EXPECT_EQ(VehiclePresets::getNumOfUnlockedVehicles(), 1);
    // With a single vehicle unlocked the search comes round to where it began. The plain catalogue
    // order wraps as well, from the last vehicle to the first.
    EXPECT_EQ(VehiclePresets::getNextUnlockedVehicle("MUSTANG"), "MUSTANG");
    EXPECT_EQ(VehiclePresets::getNextVehicle("MONSTERTRUCK_GOLD"), "MUSTANG");
    EXPECT_EQ(VehiclePresets::getNextVehicle("TRUCK"), "MUSTANG_GOLD");
    for (const LevelSettings* track : LevelPresets::getLevelsInArray()) {
        // Comparing the two booleans checks both sides: "lvl_06" must be open and every other
        // track locked.
        EXPECT_EQ(track->locked(), track->ID != "lvl_06");
        EXPECT_TRUE(track->terrainSettings());
    }
}

}  // namespace
}  // namespace trx
