/*
 * Starts the game on a private copy of its assets in which one thing is cut, emptied, removed or
 * scrambled. Some damage must end the game with a failure code and a message that names the
 * culprit, which lastWords() collects. Other damage must be survived with exit code 0 or a note in
 * MissingContent. The copy becomes the asset root before any test body runs, so reading, replacing
 * and resolving all refer to it.
 */
#include "Outing.hpp"
#include "kelve/Game.hpp"
#include "kelve/KelvEngine.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/core/Strings.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Lifecycle.hpp"
#include "platform/runtime/Settings.hpp"
#include "support/CapturedStderr.hpp"
#include "support/Mutator.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

namespace trx {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// The game on a copy of its assets.
class DamagedAssets : public testing::TestWithParam<int> {
protected:
    // The harness member exists by now but has not been booted, so the game loads its assets from
    // the new root.
    DamagedAssets() {
        AppFolder& assets = AppFolder::getInstance();
        fs::copy(assets.root(), _copy.path(), fs::copy_options::recursive);
        assets.setRoot(_copy.path());
    }

    // Reads from the copy, so a test can derive the damaged content from the intact one.
    static std::string read(const std::string& file) { return AppFolder::getInstance().read(file); }
    void replace(const std::string& file, const std::string& bytes) { _copy.write(file, bytes); }

    /// What the game says on its way to a run, before it gives up.
    std::string lastWords() {
        // Asks for the garage only if the game got as far as a screen, because some damage ends it
        // earlier. Either way an exit must have been requested within the last wait.
        const auto ended = [] { return Lifecycle::getInstance().exitRequested(); };
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(game.collectErrors([&] {
            game.waitUntil("the title or the end", [&] { return ended() || game.screen(); });
            if (!ended()) game.event(ScreenNavID::CHANGE_SCREEN, LevelEvents::toGarage());
            game.waitUntil("the end", ended, 200);
        }));
        // Taken before quit(), so output from the shutdown is not part of the result.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.quit(), EXIT_FAILURE);
        return said;
    }

private:
    // Declared before the harness and therefore destroyed after it: the folder outlasts the game
    // that reads from it.
    TemporaryFolder _copy;

protected:
    Harness game{outingOptions};
};

constexpr const char* menuAtlas = "textureAtlas/0.44x/menu.json";
constexpr const char* levelAtlas = "textureAtlas/0.44x/level.json";

TEST_F(DamagedAssets, AnUnreadableMenuAtlasEndsTheGameAndIsNamed) {
    // The first 100 bytes are no complete JSON, so parsing itself fails.
    replace(menuAtlas, read(menuAtlas).substr(0, 100));
    EXPECT_THAT(lastWords(), HasSubstr(menuAtlas));
}

TEST_F(DamagedAssets, ASceneThatLacksItsPicturesEndsTheGameAndNamesThem) {
    // Well-formed JSON without any frames: the atlas can be parsed, and the lack shows when
    // pictures are looked up.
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
    // An assertion instead of an expectation, since front() on an empty list would be undefined.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors.front().message, HasSubstr(engine));
    EXPECT_THAT(MissingContent::names(), testing::ElementsAre("engineMove"));
    EXPECT_EQ(game.quit(), 0);
}

TEST_F(DamagedAssets, APartnerAppWithoutItsPictureIsStillOffered) {
    // Changed before the outing starts the game. The missing picture is noted under its name and
    // must not stop the run.
    Settings::getInstance().partnerApps.front().thumbnail = "absent";
    goOnOuting(game);
    EXPECT_THAT(MissingContent::names(), testing::ElementsAre("absent"));
}

constexpr const char* english = "locale/en-US/locale.txt";

// No content means that the file is deleted, otherwise it is overwritten. The text with zero bytes
// is given its length of 13, as it would end at the first zero otherwise. The last entry is 2048
// KiB of line breaks before a good line, twice the limit, so its size alone must be enough to
// refuse it.
const std::pair<std::optional<std::string>, const char*> unreadableEnglish[] = {
    {std::nullopt, "locale.txt is missing"},
    {"", "locale.txt holds no texts"},
    {"# Trundlax: English\n\n  = \n", "locale.txt holds no texts"},
    {std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0=\x01", 13), "locale.txt is damaged: "},
    {std::string(2 << 20, '\n') + "BTN_PLAY = Play", "locale.txt: it is over 1024 KiB"},
};

// A suite of its own, so that its parameter can index the table without affecting the range of
// DamagedAssets.
class WithoutEnglishTexts : public DamagedAssets {};

TEST_P(WithoutEnglishTexts, TheGameDoesNotStartAndSaysWhichFileIsAmiss) {
    const auto& [content, complaint] = unreadableEnglish[GetParam()];
    if (content) {
        replace(english, *content);
    } else {
        fs::remove(AppFolder::getInstance().resolve(english));
    }
    // The message has to give the full path, the particular complaint and the consequence.
    EXPECT_THAT(lastWords(), AllOf(HasSubstr(AppFolder::getInstance().resolve(english)), HasSubstr(complaint),
                                   HasSubstr("cannot start without the texts of en-US")));
}

INSTANTIATE_TEST_SUITE_P(, WithoutEnglishTexts, testing::Range(0, static_cast<int>(std::size(unreadableEnglish))));

TEST_F(DamagedAssets, WithTheTextsOfOneLanguageAloneTheGameStartsInItWhateverThePlayersLanguage) {
    for (const auto& folder : fs::directory_iterator(AppFolder::getInstance().resolve("locale"))) {
        // Removes even English, which is otherwise the language to fall back on.
        if (folder.path().filename() != "de-DE") fs::remove_all(folder.path());
    }
    // Nothing at all may be printed: running in the one remaining language is no error.
    EXPECT_EQ(stderrOf([&] { goOnOuting(game); }), "");
    EXPECT_EQ(Game::text("VEHICLES"), "Fahrzeuge");
    EXPECT_EQ(KelvEngine::getInstance().getLocale(), "de-DE");
    EXPECT_THAT(MissingContent::names(), testing::IsEmpty());
    EXPECT_EQ(game.quit(), 0);
}

TEST_F(DamagedAssets, ADamagedLineOfALanguageIsNamedAndLeftOutForTheEnglishText) {
    constexpr const char* german = "locale/de-DE/locale.txt";
    // Damages two neighbouring lines, one with a UTF-8 lead byte that no continuation byte
    // follows, the other with a control character.
    replace(german, replaceAll(read(german), "BTN_SHARE = Teilen\nBTN_CANCEL = Abbrechen",
                               "BTN_SHARE = Tei\xC3len\nBTN_CANCEL = \x01"));
    // Stored before the boot, which is when the language is chosen and the complaint printed.
    game.store("__engine", "locale", "de-DE");
    EXPECT_THAT(stderrOf([&] { game.boot(); }), IsOneLineAbout(AppFolder::getInstance().resolve(german) +
                                                               " is damaged: 2 lines from line 14 on are not text"));
    // The damaged entries come from English, while "Fahrzeuge" below shows that the rest of the
    // German file is still used.
    EXPECT_EQ(Game::text("BTN_SHARE"), "Share");
    EXPECT_EQ(Game::text("BTN_CANCEL"), "Cancel");
    EXPECT_EQ(Game::text("BTN_START"), "Start");
    EXPECT_EQ(Game::text("VEHICLES"), "Fahrzeuge");
    EXPECT_THAT(MissingContent::names(), testing::IsEmpty());
}

TEST_P(DamagedAssets, ALanguageFileNeverStopsTheGame) {
    // Pieces that matter to the parser or to the text display: separators, placeholders, markup,
    // incomplete UTF-8, a zero byte and very long texts. The zero byte is built by count, because
    // a literal would give an empty string.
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
    // Makes the game use the file that was just scrambled.
    game.store("__engine", "locale", "en-US");
    game.store("ZMB.default._gd", "_gp", 12);
    goOnOuting(game);
    EXPECT_EQ(game.quit(), 0);
}

// The four numbers give four differently seeded mutations. They apply to the TEST_P above, while
// the TEST_F tests of this fixture run once each.
INSTANTIATE_TEST_SUITE_P(, DamagedAssets, testing::Range(0, 4));

}  // namespace
}  // namespace trx
