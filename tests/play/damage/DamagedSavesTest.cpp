/*
 * Fills the game's saved stores with values of the wrong type, size or shape, then restarts it and
 * plays an outing that must end with exit code 0. allStores() lists the stores and keys, partly
 * from the game's own catalogues, and oddValues() the values. The test parameter picks either one
 * value for all keys or a seeded mixture.
 */
#include "Outing.hpp"
#include "game/gameData/PlayerProgress.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/levels/LevelSettings.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "kelve/utils/Utils.hpp"
#include "platform/runtime/Settings.hpp"
#include "support/Mutator.hpp"

#include <cmath>

namespace trx {
namespace {

// A store may appear several times in the list with different keys, as "_vu" does once for each
// vehicle.
struct Store {
    std::string name;
    std::vector<std::string> keys;
};

/// Every store of the game, with the keys that it reads.
std::vector<Store> allStores() {
    std::vector<Store> stores{
        {"__engine", {"soundState", "graphicsPreset", "locale"}},
        {"ZMB", {"users", "selectedUser", "default"}},
        {"ZMB.default._achData", {"any"}},
        {"ZMB.default._grsData", {"_preset", "grassSett", "partOppSmoke", "partSett", "fpsSett"}},
        {"ZMB.default._gd",
         {"_appStart", "_appFirstStart", "_appTimeStamp", "_gp", "_ptcu", "_cvc", "_cvg", "_rbOff", "_dpl"}},
        {"ZMB.default._upl", DriverPresets::list()},
        {"_Crc", {"_cs", "_ds"}},
        {"a_hrac", {"cd", "cv", "cl"}},
        {"__vehicle_bank", {"Vehicles"}},
        {"_adC", {"c"}},
    };
    for (const PartnerApp& app : Settings::getInstance().partnerApps) {
        // Both stores use the app's save ID as the key.
        for (const char* name : {"__kx_utils", "ZMB.default._md"}) stores.push_back({name, {app.saveId}});
    }
    for (const std::string& id : DriverPresets::list()) stores.push_back({"d_" + id, {"sb", "lrl", "kv"}});
    for (const LevelSettings* track : LevelPresets::getCachedLevelsInArray()) {
        stores.push_back({"l_" + track->ID, {"ld", "bd", "bdrid", "bvhcl", "bdds", "bvds"}});
    }
    for (const std::string& id : VehiclePresets::list()) {
        // These names and keys are built as the game builds them. If a naming scheme changes, the
        // value lands under a key that is not read, and the test passes without testing it.
        stores.push_back({"v_" + id, {"eu", "tfu", "tvu", "aru", "su"}});
        stores.push_back({"_vu", {Utils::scrambleString(id) + "l"}});
        stores.push_back({"d_" + id,
                          {VehicleDef::INITIALIZED, VehicleDef::BODIES, VehicleDef::WHEELS, VehicleDef::EXHAUST,
                           VehicleDef::FUEL_TANK_VOLUME}});
    }
    return stores;
}

/// A map with the value under every name that some saved map is asked for.
Value mapOf(const Value& value) {
    Value map = Value::map();
    // A map without the expected names would be read as empty, and the value inside would not be
    // reached.
    for (const char* key : {"0", "1", "2", "3", "dm", "bm", "bd", "bh", "MUSTANG", "initialized"}) map.set(key, value);
    return map;
}

ValueList oddValues() {
    // The order decides which case writes what: case 4 writes the map of -1e300 everywhere. Among
    // the numbers are the largest 32-bit integer and, with 3e9, one beyond it, besides infinity
    // and NaN.
    return {Value(),
            true,
            "<font size='999'>nonsense",
            Value::list({7, Value::list()}),
            mapOf(-1e300),
            mapOf(1e300),
            -7,
            0.5,
            100000,
            2147483647,
            3e9,
            1e300,
            INFINITY,
            NAN};
}

/// The first cases write one odd value under every key of every store. Those after them mix the values, and leave some
/// keys alone.
class DamagedSaves : public testing::TestWithParam<int> {};

// Raising this adds further mixtures, each with its own seed.
constexpr int mixedCases = 4;

TEST_P(DamagedSaves, StillGiveAGameThatPlaysAndSaves) {
    Harness game(outingOptions);
    startPlayerProgress();  // the catalogues need a user
    // Seeded with the case number, so a failing mixture can be run again by its number.
    Mutator mutator(GetParam());
    for (const auto& [name, keys] : allStores()) {
        for (const std::string& key : keys) {
            const ValueList values = oddValues();
            // With 14 values, cases 0 to 13 write the value of their number. From 14 on the choice
            // is drawn from 17, and the three numbers past the end leave the key as it is.
            const std::size_t choice = GetParam() < std::ssize(values) ? GetParam() : mutator.below(values.size() + 3);
            if (choice < values.size()) game.store(name, key, values[choice]);
        }
    }
    game.restart();  // so that it all comes from the disk
    goOnOuting(game);
    EXPECT_EQ(game.quit(), 0);
}

// Follows the length of the value list: 14 and 4 mixtures make 18 cases.
INSTANTIATE_TEST_SUITE_P(, DamagedSaves, testing::Range(0, static_cast<int>(oddValues().size()) + mixedCases));

}  // namespace
}  // namespace trx
