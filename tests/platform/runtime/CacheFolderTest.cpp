/*
 * Runs CacheFolder::prepare() over a table of described disks and checks what it prints, which
 * folders it reports and what it leaves in the environment. The fixture saves and clears the cache
 * variables and puts the base folder at /cache. Each case then sets the driver's variables, gives
 * prepare() a function that answers for the room in a folder, and compares the results. Because
 * prepare() can itself change the environment, a case must reset what the one before it left.
 */
#include "platform/core/Singleton.hpp"
#include "platform/runtime/CacheFolder.hpp"
#include "support/CapturedStderr.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace trx {
namespace {

/// What the cache folders keep in a game, decided on disks that the test describes: the process test
/// AFullOrReadOnlyCacheDiskCostsOnlyTheKeptPrograms starts the game on real ones, where it may mount them.
class CacheFolderTest : public testing::Test {
protected:
    static constexpr const char* variables[] = {
        "XDG_CACHE_HOME",     "HOME", "MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE", "MESA_SHADER_CACHE_DIR",
        "MESA_GLSL_CACHE_DIR"};

    CacheFolderTest() {
        for (const char* name : variables) {
            // The value is copied into a string before unsetenv, which may invalidate the pointer
            // from getenv. A variable that was not set gets no entry, so the destructor can tell
            // it from one that was set to an empty text.
            if (const char* value = std::getenv(name)) saved[name] = value;
            unsetenv(name);
        }
        setenv("XDG_CACHE_HOME", "/cache", 1);
    }

    ~CacheFolderTest() override {
        for (const char* name : variables) {
            const auto found = saved.find(name);
            found == saved.end() ? unsetenv(name) : setenv(name, found->second.c_str(), 1);
        }
        endSingletons();
    }

    std::map<std::string, std::string> saved;
};

TEST_F(CacheFolderTest, AFolderWithoutRoomOrThatCannotBeWrittenTurnsTheDriversCacheOffAndKeepsNoPrograms) {
    constexpr DiskRoom roomy{CacheFolder::roomNeeded, true};
    // One byte under the limit, where roomy has exactly the limit: together they pin the
    // comparison, so that room equal to roomNeeded is enough.
    constexpr DiskRoom full{CacheFolder::roomNeeded - 1, true};
    constexpr DiskRoom readOnly{uintmax_t{1} << 30, false};
    const std::string tooLittle = std::to_string((CacheFolder::roomNeeded - 1) / 1024);
    struct Case {
        const char* what;
        std::optional<DiskRoom> driver;  // none where it must not be asked
        DiskRoom game;
        const char* driverFolderVariable;
        const char* driverCacheOffVariable;
        std::string errors;
    };
    // Where both folders fail, one line is expected, about the game's folder. One failing folder
    // is enough for no programs to be kept, even if the other has room.
    const Case cases[] = {
        {"room enough on both", roomy, roomy, nullptr, nullptr, ""},
        {"one byte too few", full, full, nullptr, nullptr,
         "trundlax: the cache folder /cache has only " + tooLittle + " KB free; no programs are kept in this game\n"},
        {"a read-only disk", readOnly, readOnly, nullptr, nullptr,
         "trundlax: the cache folder /cache cannot be written; no programs are kept in this game\n"},
        {"the game's folder alone read-only", roomy, readOnly, nullptr, nullptr,
         "trundlax: the cache folder /cache cannot be written; no programs are kept in this game\n"},
        {"the driver's folder elsewhere and full", full, roomy, "/fast", nullptr,
         "trundlax: the graphics driver's cache folder /fast/mesa_shader_cache has only " + tooLittle +
             " KB free; no programs are kept in this game\n"},
        {"the driver's cache turned off by the user", std::nullopt, roomy, "/fast", "1", ""},
        {"the driver's cache turned off by the user, the game's folder full", std::nullopt, full, nullptr, "true",
         "trundlax: the cache folder /cache has only " + tooLittle + " KB free; no programs are kept in this game\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A refused case ends with MESA_SHADER_CACHE_DISABLE at "true", which the next case would
        // take for the user's own choice.
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        unsetenv("MESA_SHADER_CACHE_DIR");
        if (test.driverFolderVariable) setenv("MESA_SHADER_CACHE_DIR", test.driverFolderVariable, 1);
        if (test.driverCacheOffVariable) setenv("MESA_SHADER_CACHE_DISABLE", test.driverCacheOffVariable, 1);
        const std::string driverFolder =
            std::string(test.driverFolderVariable ? test.driverFolderVariable : "/cache") + "/mesa_shader_cache";
        const auto roomOf = [&](const std::string& folder) {
            if (folder == "/cache/trundlax/programs") return test.game;
            EXPECT_EQ(folder, driverFolder);
            EXPECT_TRUE(test.driver) << "the driver's folder is not looked at";
            // A room has to be returned even after the failed expectation, and value() would throw
            // through prepare() instead.
            return test.driver.value_or(roomy);
        };

        EXPECT_EQ(stderrOf([&] { CacheFolder::prepare(roomOf); }), test.errors);
        const bool keeps = test.errors.empty();
        EXPECT_EQ(CacheFolder::programsFolder(), keeps ? "/cache/trundlax/programs" : "");
        const char* off = std::getenv("MESA_SHADER_CACHE_DISABLE");
        const char* userOff = test.driverCacheOffVariable ? test.driverCacheOffVariable : "";
        // When programs are kept the variable stays as the user had it, "1" or unset; otherwise it
        // must read "true".
        EXPECT_EQ(std::string(off ? off : ""), keeps ? userOff : "true");
        // The user's switch empties the driver's folder without costing the game its programs:
        // with "1" set, programsFolder() is still filled.
        EXPECT_EQ(CacheFolder::driverFolder(), keeps && !off ? driverFolder : "");
    }
}

}  // namespace
}  // namespace trx
