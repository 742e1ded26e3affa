#include "Outing.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/core/Strings.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Lifecycle.hpp"
#include "platform/runtime/Settings.hpp"
#include "support/Mutator.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace trx {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The game on a copy of its assets.
class DamagedAssets : public testing::TestWithParam<int> {
protected:
    DamagedAssets() {
        AppFolder& assets = AppFolder::getInstance();
        fs::copy(assets.root(), _copy.path(), fs::copy_options::recursive);
        assets.setRoot(_copy.path());
    }

    static std::string read(const std::string& file) { return AppFolder::getInstance().read(file); }
    void replace(const std::string& file, const std::string& bytes) { _copy.write(file, bytes); }

    /// What the game says on its way to a run, before it gives up.
    std::string lastWords() {
        const auto ended = [] { return Lifecycle::getInstance().exitRequested(); };
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(game.collectErrors([&] {
            game.waitUntil("the title or the end", [&] { return ended() || game.screen(); });
            if (!ended()) game.event(ScreenNavID::CHANGE_SCREEN, LevelEvents::toGarage());
            game.waitUntil("the end", ended, 200);
        }));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.quit(), EXIT_FAILURE);
        return said;
    }

private:
    TemporaryFolder _copy;

protected:
    Harness game{outingOptions};
};

constexpr const char* menuAtlas = "textureAtlas/0.44x/menu.json";
constexpr const char* levelAtlas = "textureAtlas/0.44x/level.json";

TEST_F(DamagedAssets, AnUnreadableMenuAtlasEndsTheGameAndIsNamed) {
    replace(menuAtlas, read(menuAtlas).substr(0, 100));
    EXPECT_THAT(lastWords(), HasSubstr(menuAtlas));
}

TEST_F(DamagedAssets, ASceneThatLacksItsPicturesEndsTheGameAndNamesThem) {
    replace(levelAtlas, R"({"frames": {}})");
    EXPECT_THAT(lastWords(), HasSubstr("the assets lack "));
}

TEST_F(DamagedAssets, ACutSoundIsNamedAndPlayGoesOnWithoutIt) {
    constexpr const char* engine = "sound/engineMove.ogg";
    replace(engine, read(engine).substr(0, read(engine).size() / 2));
    std::vector<UncaughtError> errors;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(errors = game.collectErrors([&] { goOnOuting(game); }));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(engine));
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors.front().message, HasSubstr(engine));
    EXPECT_THAT(MissingContent::names(), testing::ElementsAre("engineMove"));
    EXPECT_EQ(game.quit(), 0);
}

TEST_F(DamagedAssets, APartnerAppWithoutItsPictureIsStillOffered) {
    Settings::getInstance().partnerApps.front().thumbnail = "absent";
    goOnOuting(game);
    EXPECT_THAT(MissingContent::names(), testing::ElementsAre("absent"));
}

TEST_P(DamagedAssets, ALanguageFileNeverStopsTheGame) {
    constexpr const char* english = "locale/en-US/locale.txt";
    const std::vector<std::string> tokens{"=",
                                          "\n",
                                          "\\n\\n\\n",
                                          "{0}",
                                          "{9}",
                                          "{",
                                          "%s",
                                          "<",
                                          "</font>",
                                          "&#0;",
                                          "<font size='0'>",
                                          "<font size='99999999999'>",
                                          "<font face='none' size='nan'>",
                                          "\xF0\x9F",
                                          "\xFF\xFE",
                                          std::string(1, '\0'),
                                          std::string(3000, 'W'),
                                          replaceAll(std::string(400, '.'), ".", "a\\n")};
    replace(english, Mutator(GetParam(), tokens).mutated(read(english), 300));
    game.store("__engine", "locale", "en-US");
    game.store("ZMB.default._gd", "_gp", 12);
    goOnOuting(game);
    EXPECT_EQ(game.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(, DamagedAssets, testing::Range(0, 4));

}  // namespace
}  // namespace trx
