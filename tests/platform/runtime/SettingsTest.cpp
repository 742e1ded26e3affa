/*
 * Checks how the settings file and the command line are read. Settings tests write a text into a
 * temporary folder and load it from there, then look at the values or at the wording of the
 * IOError. Launch option tests pass their arguments straight to the parser and expect an
 * ArgumentError for bad ones. Complaints have to give the place of the mistake, by key path or by
 * line and column, and syntax errors must do so without repeating values from the file.
 */
#include "harness/support/TemporaryFolder.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Strings.hpp"
#include "platform/runtime/LaunchOptions.hpp"
#include "platform/runtime/Settings.hpp"

#include <gmock/gmock.h>

namespace trx {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

Settings settingsOf(std::string_view json) {
    // The folder only has to last until load() returns, as the settings come back by value.
    const TemporaryFolder folder;
    return Settings::load(folder.write("settings.json", json));
}

TEST(Settings, AFileOverlaysTheDefaults) {
    const Settings settings = settingsOf(R"({"links": {"web": "https://example.org"}, "partnerApps": [
        {"promoId": "p", "reward": 9, "currency": "ruby", "title": "t", "packageId": "k", "saveId": "s", "thumbnail": "n"}]})");
    EXPECT_EQ(settings.links.web, "https://example.org");
    // The file says nothing about adverts, so the value must equal that of default-constructed
    // settings.
    EXPECT_EQ(settings.adverts.bannerUnitId, Settings().adverts.bannerUnitId);
    ASSERT_EQ(settings.partnerApps.size(), 1u);
    EXPECT_EQ(settings.partnerApps[0].reward, 9);
    // The mark stands in an ordinary literal joined to the raw one, because escapes are not read
    // inside a raw literal.
    EXPECT_EQ(settingsOf("\xEF\xBB\xBF"
                         R"({"ratingAppId": "r"})")
                  .ratingAppId,
              "r")
        << "after a byte-order mark";
}

TEST(Settings, AComplaintNamesThePlace) {
    // The entry with a reward of -1 also lacks its other keys, yet the complaint must be about the
    // reward: a bad value is reported ahead of a missing one. 3e9 is a whole number but lies over
    // 2147483647.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"links\": ", "line 2"},
        {"[]", "must be an object"},
        {R"({"links": {"web": 3}})", "links.web must be a text"},
        {R"({"lynx": {}})", "lynx is not a setting"},
        {R"({"adverts": {"bannerUnitId": ""}})", "unit ids"},
        {R"({"partnerApps": [{"reward": -1}]})", "partnerApps[0].reward must be a whole number from 0 to 2147483647"},
        {R"({"partnerApps": [{"reward": 3e9}]})", "partnerApps[0].reward must be a whole number from 0 to 2147483647"},
        {R"({"partnerApps": [{}]})", "partnerApps[0].promoId is missing"},
        {R"({"partnerApps": [{"promoId": "p", "reward": 9, "currency": "ruby", "title": "t", "packageId": "--help",
             "saveId": "s", "thumbnail": "n"}]})",
         "partnerApps[0].packageId must be a desktop entry's name"},
    };
    for (const auto& [json, complaint] : cases) {
        EXPECT_THAT([text = json] { settingsOf(text); },
                    testing::ThrowsMessage<IOError>(testing::HasSubstr(complaint)));
    }
}

TEST(Settings, ASyntaxErrorIsPlacedWithoutQuotingTheFile) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\"adverts\": {\"videoAppSignature\": \"s3cr3t",
         "line 1, column 42: syntax error while parsing value - "
         "invalid string: missing closing quote"},
        {"{\"adverts\":\n {\"videoAppSignature\": \"s3cr3t\\q\"}}", "line 2, column 32"},
        {"{\"social\": {\"appId\": \"s3cr3t\x01\"}}", "control character U+0001 (SOH) must be escaped"},
        {"{\"social\": {\"appId\": \"s3cr3t\xFF\"}}", "ill-formed UTF-8 byte"},
        {"{\"social\": {\"appId\": s3cr3t}}", "invalid literal"},
        {"{\"social\": {\"appId\": \"s3cr3t\" \"s3cr3t\"}}", "unexpected string literal; expected '}'"},
        {std::string("{\"social\": {}}\0{\"appId\": \"s3cr3t\"}", 34), "line 1, column 15: a NUL byte"},
        {std::string("{\n\"social\": {\"appId\": \"s3\0cr3t\"}}", 33), "line 2, column 24: a NUL byte"},
    };
    for (const auto& [json, place] : cases) {
        const TemporaryFolder folder;
        const std::string path = folder.write("settings.json", json);
        // Caught by hand instead of with ThrowsMessage, because the path has to be taken out of
        // the message before it is searched.
        try {
            Settings::load(path);
            ADD_FAILURE() << "no complaint about " << json;
        } catch (const IOError& error) {
            // The folder's name is random and may hold any two characters; only the rest is the complaint.
            EXPECT_THAT(replaceAll(error.what(), path, ""), AllOf(HasSubstr(place), Not(HasSubstr("s3")))) << json;
        }
    }
}

TEST(Settings, OnlyARegularFileOfASettingsFilesSizeIsRead) {
    const TemporaryFolder folder;
    // 2 MiB of blanks before an empty object are still valid JSON, so only the size can be the
    // reason for the refusal.
    const std::string large = folder.write("large.json", std::string(2 << 20, ' ') + "{}");
    for (const std::string& path : {large, std::string("/dev/zero")}) {
        EXPECT_THAT([&] { Settings::load(path); }, testing::ThrowsMessage<IOError>(HasSubstr("cannot read " + path)));
    }
}

TEST(LaunchOptions, ReadsEveryFlagAndRefusesBadValues) {
    // Mixes both spellings, a value as the next argument and a value after an equals sign.
    const auto options = parseLaunchOptions({"--window", "800x600", "--fullscreen", "--data-dir=d", "--settings", "s",
                                             "--services", "demo"})
                             .value();
    EXPECT_EQ(options.window, (PixelSize{800, 600}));
    EXPECT_TRUE(options.fullscreen && options.dataDir == "d" && options.settingsFile == "s");
    EXPECT_EQ(options.services, ServiceMode::Demo);
    // In turn: one side missing, no area, something left over after the height, a width too large
    // for 32 bits, no value at all, an unknown service mode, and an argument that is no flag.
    for (const char* flag : {"--window=800", "--window=0x0", "--window=800x600x", "--window=99999999999x600",
                             "--window", "--services=all", "stray"}) {
        EXPECT_THROW(parseLaunchOptions({flag}), ArgumentError) << flag;
    }
    for (const char* flag : {"--data-dir", "--settings"}) {  // as from a script whose variable is unset
        EXPECT_THROW(parseLaunchOptions({flag, ""}), ArgumentError) << flag;
    }
}

}  // namespace
}  // namespace trx
