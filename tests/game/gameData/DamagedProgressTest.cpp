/*
 * Ruins a save in one way at a time and checks that the game tells of it, keeps what it drops and
 * plays on. Each row of the table pairs the damage with the places where the dropped data must
 * turn up and with a check of the state that the game falls back on. The test starts the game
 * three times on one folder: on a sound save, after the damage, and once more when nothing may be
 * told. Between starts the save is edited and read through a separate SQLite connection, so the
 * game has to quit first.
 */
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/localisation/LocaleConstants.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "game/objects/vehicle/definitions/bodies/BodyDef.hpp"
#include "game/objects/vehicle/definitions/bodies/WheelDef.hpp"
#include "game/window/NotificationWindow.hpp"
#include "harness/Harness.hpp"
#include "harness/support/TemporaryFolder.hpp"
#include "kelve/Game.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/events/GameEvent.hpp"
#include "platform/core/Strings.hpp"
#include "support/CapturedStderr.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <utility>

namespace trx {
namespace {

using testing::HasSubstr;
using Texts = std::vector<std::string>;

/// Runs SQL on the file as another program would; gives the first column of the rows.
Texts query(const std::string& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    // The closer is attached without looking at the result of the open, because SQLite normally
    // hands out a connection that must be closed even when opening fails.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(connection, sqlite3_close);
    Texts rows;
    char* error = nullptr;
    // The lambda captures nothing, as it must turn into a plain C function pointer, so the list
    // travels through the first argument. A NULL column arrives as a null pointer and becomes an
    // empty text; returning 0 lets the statement go on.
    const auto collect = [](void* rows, int, char** columns, char**) {
        static_cast<Texts*>(rows)->emplace_back(columns[0] ? columns[0] : "");
        return 0;
    };
    // One call may hold several statements separated by semicolons, and the rows of them all land
    // in the same list.
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), collect, &rows, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    return rows;
}

// The second argument is pasted in as SQL, so the caller brings the quotes: "'[1]'" gives
// VALUES('_Crc', '[1]'). The whole row is replaced, and members that are not in the new text are
// gone.
std::string changeRow(const std::string& store, const std::string& json) {
    return "INSERT OR REPLACE INTO stores VALUES('" + store + "', " + json + ")";
}

// Changes one member and leaves the rest of the store as it was. The value is an SQL expression:
// "'many'" becomes a JSON string, "-32" a number, and "json('[]')" an array where a bare '[]'
// would be a string. Without a row of that name nothing changes and no error is raised.
std::string changeMember(const std::string& store, const std::string& path, const std::string& value) {
    return "UPDATE stores SET json = json_set(json, '" + path + "', " + value + ") WHERE name = '" + store + "'";
}

/// Another program's database where the save should be.
std::string foreignDatabase(const std::string& file) {
    // The write-ahead files belong to the old database and have to go with it. Removing one that
    // is not there does no harm, and running the returned SQL creates the file anew.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
    return "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('mine')";
}

/// Two thousand bytes of the file overwritten, its beginning among them.
std::string overwriteTheStart(const std::string& file) {
    // Opening for both reading and writing keeps the rest of the file, where writing alone would
    // cut it to nothing. SQLite's header stands at the start, so the file no longer passes for a
    // database.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << std::string(2000, '?');
    return "";
}

// Walks the display tree depth first and joins the texts in the order of the children, with
// nothing between them. Objects that are neither a field nor a sprite add nothing.
std::string textOf(const DisplayObject& object) {
    std::string text;
    if (const auto* field = dynamic_cast<const MTextField*>(&object)) text = field->_getText();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObject* child : sprite->children()) text += textOf(*child);
    }
    return text;
}

/// What the notices in front of the title say, each closed in turn.
Texts closeNotices(Harness& game) {
    Texts told;
    // Ends as soon as the window in front is of another type or there is none, since the cast
    // gives null for both.
    while (auto* notice = dynamic_cast<NotificationWindow*>(game.window())) {
        told.push_back(textOf(*notice));
        game.press(GameEvent::CLOSE_WINDOW);
        // The wait lets the closing take effect before the front window is asked for again; a
        // notice still standing there would be listed twice.
        game.wait(2);
    }
    return told;
}

/// What the notice says of places that "Damage::kept" names, in the player's language: a whole file, or the tables of
/// the file, both in one paragraph.
std::string toldOf(const Texts& kept, const std::string& file) {
    std::set<std::string> tables;
    // The part before the first slash is the table. In a set, three values dropped from one store
    // still count as one table, which is why they lead to a single sentence.
    for (const std::string& place : kept) tables.insert(place.substr(0, place.find('/')));
    if (tables.contains("file")) {
        // The ending from the last dot on is joined to the path of the save:
        // "file/progress.db.foreign" gives ".foreign", and so the full path of the file set aside.
        // The list must not be empty.
        const std::string aside = file + kept.front().substr(kept.front().rfind('.'));
        return Game::text(
            aside.ends_with(".foreign") ? LocaleConstants::SAVE_KEPT_FOREIGN : LocaleConstants::SAVE_KEPT_FILE,
            {aside});
    }
    if (tables.size() == 2)
        return Game::text(LocaleConstants::SAVE_KEPT_PARTS, {"damaged_stores", "damaged_values", file});
    const std::string table = *tables.begin();
    return Game::text(table == "damaged_stores" ? LocaleConstants::SAVE_KEPT_STORES : LocaleConstants::SAVE_KEPT_VALUES,
                      {table, file});
}

const VehicleDef& mustang() {
    return *VehicleDefinitionBank::getInstance().getExistingVehicleDef("MUSTANG");
}

// Shows that the definition in use is not the one in the save: an empty list of bodies, a picture
// that does not exist or a radius of -32, 0 or 1e12 would each fail here. The first check returns
// early, because front() on an empty list is undefined.
void expectTheTablesMustang() {
    const VehicleDef& definition = mustang();
    ASSERT_FALSE(definition.bodies().empty());
    EXPECT_TRUE(AAssets::getTexture(definition.bodies().front()->textureName));
    for (const auto& wheel : definition.wheels()) {
        EXPECT_EQ(dynamic_cast<const CircleDef&>(*wheel->shapes.front()).radius, 32);
    }
}

// A balance of 12.75 or 0.5 ends here too: it is dropped for the starting 1000, not rounded.
void expectAFreshStart() {
    EXPECT_EQ(Currency::getInstance().coins(), 1000);
    EXPECT_EQ(PlayerData::current().currentVehicleID(), "MUSTANG");
}

// The list of places serves three checks: its size is the number of lines told, its names make up
// the expected notice, and the whole is compared with what the save holds in the end. Its first
// entry also decides which language is expected.
struct Damage {
    const char* kind;
    /// SQL run on a sound save, made with the file's name.
    std::function<std::string(const std::string&)> damage;
    /// Where what was dropped is kept: "damaged_values/store/key", "damaged_stores/store" or "file/name". Each is
    /// told on a line of its own.
    Texts kept;
    /// What the game does instead, as it did before it told.
    std::function<void()> goesOn;
};

std::function<std::string(const std::string&)> sql(std::string text) {
    return [text](const std::string&) { return text; };
}

// One bad member is enough to set the whole definition aside, so these rows expect
// "damaged_stores/d_MUSTANG" and not a single value.
std::function<std::string(const std::string&)> redefineMustang(const std::string& path, const std::string& value) {
    return sql(changeMember("d_MUSTANG", path, value));
}

TEST(DamagedProgress, IsToldAndKeptAsideAndTheGameGoesOnAsBefore) {
    const Damage damages[] = {
        {"wrong kind",
         sql(changeMember("ZMB.default._gd", "$._gp", "'many'")),
         {"damaged_values/ZMB.default._gd/_gp"},
         [] { EXPECT_EQ(UserData::current().gamesPlayed(), 0); }},
        {"unknown ids",
         sql(changeRow("a_hrac", "'{\"cd\":\"nobody\",\"cv\":\"NOPE\",\"cl\":\"lvl_99\"}'")),
         {"damaged_values/a_hrac/cd", "damaged_values/a_hrac/cv", "damaged_values/a_hrac/cl"},
         [] {
             const PlayerData& selection = PlayerData::current();
             EXPECT_EQ(selection.currentDriverID(), UserData::current().defaultPlayer());
             EXPECT_EQ(selection.currentVehicleID(), "MUSTANG");
             EXPECT_EQ(selection.currentLevelID(), "lvl_06");
         }},
        {"unknown setting",
         sql(changeRow("ZMB.default._grsData", "'{\"grassSett\":9}'")),
         {"damaged_values/ZMB.default._grsData/grassSett"},
         [] { EXPECT_EQ(UserData::current().graphicSettingsData().integer("grassSett"), 1); }},
        {"unknown language",
         sql(changeMember("__engine", "$.locale", "'de-AT'")),
         {"damaged_values/__engine/locale"},
         [] { EXPECT_EQ(KelvEngine::getInstance().getLocale(), "de-DE"); }},  // the nearest that the game has
        {"within a map",
         sql(changeRow("l_lvl_06", "'{\"bdds\":{\"dm\":\"far\",\"bm\":900}}'")),
         {"damaged_values/l_lvl_06/bdds.dm"},
         [] {
             // Just the entry that is not a number is dropped from the map, and it is named with a
             // dot as "bdds.dm"; the 900 beside it stays.
             EXPECT_EQ(LevelData::getCachedLevelData("lvl_06").getDriversBestDistances(),
                       (LevelData::Distances{{"bm", 900}}));
         }},
        {"fraction", sql(changeRow("_Crc", "'{\"_cs\":12.75}'")), {"damaged_values/_Crc/_cs"}, expectAFreshStart},
        {"key given twice",
         sql(changeRow("_Crc", "'{\"_cs\":5,\"_ds\":30,\"_cs\":7000}'")),
         {"damaged_values/_Crc/_cs"},
         [] {
             // The later of the two balances counts, and the diamonds written between them are
             // untouched.
             EXPECT_EQ(Currency::getInstance().coins(), 7000);
             EXPECT_EQ(Currency::getInstance().diamonds(), 30);
         }},
        {"garbage row", sql(changeRow("_Crc", "'[1]'")), {"damaged_stores/_Crc"}, expectAFreshStart},
        {"foreign file", foreignDatabase, {"file/progress.db.foreign"}, expectAFreshStart},
        {"damaged file", overwriteTheStart, {"file/progress.db.damaged"}, expectAFreshStart},
        {"vehicle list",
         sql(changeRow("__vehicle_bank", "'{\"Vehicles\":[{\"x\":1},7,null,\"BUGGY\"]}'")),
         {"damaged_values/__vehicle_bank/Vehicles"},
         [] {
             const auto& listed = VehicleDefinitionBank::getInstance().vehicles();
             EXPECT_EQ(listed.front(), "BUGGY");  // the one id, then the others that the tables make
             EXPECT_EQ(listed.size(), 18u);
         }},
        {"no bodies", redefineMustang("$._bodies", "json('[]')"), {"damaged_stores/d_MUSTANG"}, expectTheTablesMustang},
        {"negative radius",
         redefineMustang("$._wheels[0].shapes[0].radius", "-32"),
         {"damaged_stores/d_MUSTANG"},
         expectTheTablesMustang},
        {"no radius",
         redefineMustang("$._wheels[1].shapes[0].radius", "0"),
         {"damaged_stores/d_MUSTANG"},
         expectTheTablesMustang},
        {"huge radius",
         redefineMustang("$._wheels[0].shapes[0].radius", "1e12"),
         {"damaged_stores/d_MUSTANG"},
         expectTheTablesMustang},
        {"a value and a definition",
         [](const std::string&) {
             // Two statements in one text, so that a value and a whole store are dropped in the
             // same start and the notice has to name both tables.
             return changeRow("_Crc", "'{\"_cs\":0.5}'") + ";" + changeMember("d_MUSTANG", "$._bodies", "json('[]')");
         },
         {"damaged_values/_Crc/_cs", "damaged_stores/d_MUSTANG"},
         [] {
             expectAFreshStart();
             expectTheTablesMustang();
         }},
        {"missing picture",
         redefineMustang("$._bodies[0].textureName", "'no_such_picture'"),
         {"damaged_stores/d_MUSTANG"},
         expectTheTablesMustang},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.kind);
        TemporaryFolder folder;
        const std::string file = folder / "progress.db";
        bool fresh = true;
        Texts notices;
        std::string shouldSay;  // in the player's language
        // Each call overwrites the notices and the expected text of the call before, so they have
        // to be checked before the next start. What is returned is the error output of the whole
        // run, from the start to the quit.
        const auto start = [&, options = HarnessOptions{.launch = {.dataDir = folder.path()}}](auto play) {
            return stderrOf([&] {
                Harness game(options);
                // The language is chosen in the first start alone; the later ones have to find it
                // in the save.
                if (std::exchange(fresh, false)) game.store("__engine", "locale", "de-DE");
                game.boot();
                notices = closeNotices(game);
                shouldSay = toldOf(damage.kept, file);
                play();
                EXPECT_EQ(game.quit(), 0);
            });
        };
        EXPECT_EQ(start([] {}), "");
        EXPECT_THAT(notices, testing::IsEmpty());
        // The rows that redefine the vehicle are updates, which would quietly do nothing without
        // this row and leave no damage to test.
        ASSERT_EQ(query(file, "SELECT count(*) FROM stores WHERE name = 'd_MUSTANG'"), Texts{"1"});
        query(file, damage.damage(file));

        const std::string told = start(damage.goesOn);
        EXPECT_EQ(std::ranges::count(told, '\n'), static_cast<long>(damage.kept.size())) << told;
        for (const std::string& place : damage.kept) {
            // Cuts the table off the front and the key off the end: "damaged_values/a_hrac/cd"
            // gives "a_hrac", and "file/progress.db.damaged" gives the file name.
            const auto name = place.substr(place.find('/') + 1);
            EXPECT_THAT(told, HasSubstr(name.substr(0, name.find('/')))) << place;
        }
        // One notice, in the player's language, that tells each kind and place once however much it holds.
        // A file set aside took the language chosen in it along, and the system's is English.
        const char* language = damage.kept.front().starts_with("file/") ? "file" : "Datei";
        // Line breaks are taken out on both sides, so that the place where a notice wraps does not
        // decide the comparison. The word for "file" is checked as well, because the expected text
        // comes from the same game and would match even in the wrong language.
        for (std::string& notice : notices) notice = replaceAll(notice, "\n", "");
        EXPECT_THAT(notices,
                    testing::ElementsAre(testing::AllOf(HasSubstr(language), replaceAll(shouldSay, "\n", ""))));
        // What the game fell back on is saved, so that the next start finds nothing to tell.
        EXPECT_EQ(start(damage.goesOn), "");
        EXPECT_THAT(notices, testing::IsEmpty());

        // Either table may be absent, depending on the damage, and the query would fail without
        // it. UNION ALL keeps duplicates, so a value set aside twice shows as a difference.
        Texts kept = query(file,
                           "CREATE TABLE IF NOT EXISTS damaged_values(store, key, json);"
                           "CREATE TABLE IF NOT EXISTS damaged_stores(name, json);"
                           "SELECT 'damaged_values/' || store || '/' || key FROM damaged_values UNION ALL "
                           "SELECT 'damaged_stores/' || name FROM damaged_stores");
        const std::string aside = file + ".foreign";
        if (std::filesystem::exists(aside)) {
            kept.push_back("file/progress.db.foreign");
            EXPECT_EQ(query(aside, "SELECT body FROM notes"), Texts{"mine"});
        }
        if (std::filesystem::exists(file + ".damaged")) kept.push_back("file/progress.db.damaged");
        // The rows come in no promised order and the files are added last, so both lists are
        // sorted before they are compared.
        std::ranges::sort(kept);
        Texts expected = damage.kept;
        std::ranges::sort(expected);
        EXPECT_EQ(kept, expected);
    }
}

}  // namespace
}  // namespace trx
