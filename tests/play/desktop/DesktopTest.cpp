#include "harness/support/TemporaryFolder.hpp"
#include "platform/core/Errors.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "play/desktop/ChildProcess.hpp"
#include "support/ShellWord.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <functional>

namespace trx {
namespace {

/// The built game on a display server of its own. Nothing here knows how fast the machine is: an input is repeated
/// until the game's files show that it has had its effect.
class Desktop : public testing::Test {
protected:
    static constexpr int patienceSeconds = 600;
    // In pixels of a 427x240 window. In the garage, a stray click on the middle opens the driver picker, which one in
    // the corner closes again.
    static constexpr const char* clickTheMiddle = "mousemove 213 120 click 1";
    static constexpr const char* clickThePlayButton = "mousemove 408 220 click 1";

    void SetUp() override {
        folder.write("settings.json", R"({"analyticsId": "test"})");
        for (const char* file : {"display", "errors", "data/analytics.jsonl"}) folder.write(file, "");
        server.emplace(fmt::format("Xvfb -displayfd 3 -screen 0 427x240x24 -nolisten tcp -noreset 3>{}",
                                   shellWord(folder / "display")));
        until("the display server", [this] { return readFile(folder / "display").ends_with('\n'); });
        display = ":" + std::to_string(std::stoi(readFile(folder / "display")));
        launch = fmt::format(
            "env DISPLAY={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CACHE_HOME={} {} --window 427x240 "
            "--data-dir {} --settings {}",
            display, shellWord(folder / "cache"), shellWord(AppFolder::getInstance().root() + "/../trundlax"),
            shellWord(folder / "data"), shellWord(folder / "settings.json"));
        game.emplace(fmt::format("{} 2>{}", launch, shellWord(folder / "errors")));
    }

    /// Gives `input` to xdotool again and again meanwhile.
    void until(std::string_view what, const std::function<bool()>& reached, std::string_view input = {}) {
        for (const std::time_t start = std::time(nullptr); !reached(); usleep(400'000)) {
            const bool ended = server->exitCode() || (game && game->exitCode());
            if (ended && reached()) return;
            if (ended || std::time(nullptr) - start > patienceSeconds) {
                throw StateError(fmt::format("waited in vain for {}\n{}", what, readFile(folder / "errors")));
            }
            if (!input.empty()) outputOf(fmt::format("DISPLAY={} xdotool {}", display, input));
        }
    }

    std::string outputOf(std::string_view command) {
        if (std::system(fmt::format("cd {} && {} >output", shellWord(folder.path()), command).c_str()) != 0) {
            throw StateError(fmt::format("failed: {}", command));
        }
        return readFile(folder / "output");
    }

    /// Empty if there is no such value, or not yet: read from a copy of the save alone, as a player's backup would be,
    /// since the game holds the save itself while it runs. A copy made while the game folds its journal into it may
    /// be unreadable, and then reads as empty too.
    std::string saved(std::string_view store, std::string_view key) {
        return outputOf(fmt::format(
            R"((cp data/progress.db lone.db && sqlite3 -newline '' lone.db "SELECT json ->> '{}' FROM stores WHERE name = '{}'" 2>/dev/null; rm -f lone.db*))",
            key, store));
    }

    std::function<bool()> tracked(const std::string& category) {
        return [=, this] {
            return readFile(folder / "data/analytics.jsonl").find('"' + category + '"') != std::string::npos;
        };
    }

    std::function<bool()> chosen(const char* key) {
        return [=, this] { return !saved("a_hrac", key).empty(); };
    }

    TemporaryFolder folder;
    std::string display;
    /// What starts the game, without its stderr.
    std::string launch;
    std::optional<ChildProcess> server;
    std::optional<ChildProcess> game;
};

TEST_F(Desktop, MouseAndKeysPlayFromTheTitleToAGameOverWhichSurvivesSigterm) {
    until("the start", tracked("gameInit"));
    until("the title to be left", tracked("startClick"), clickTheMiddle);
    until("a track", chosen("cl"), clickTheMiddle);
    until("a vehicle", chosen("cv"), clickTheMiddle);
    until("the run", tracked("levelStart"), clickThePlayButton);
    until("the game over", tracked("gameOver"), "keyup Right keydown Right");

    game->signal(SIGTERM);
    until("the exit", [this] { return game->exitCode().has_value(); });
    EXPECT_EQ(game->exitCode(), 0);
    EXPECT_EQ(readFile(folder / "errors"), "");
    EXPECT_EQ(saved("ZMB.default._gd", "_gp"), "1");
    EXPECT_GT(std::stoi(saved("l_lvl_06", "bd")), 2000) << "the key drove it 20 metres at least";
    EXPECT_GT(std::stoi(saved("_Crc", "_cs")), 1000) << "and through some coins";
}

TEST_F(Desktop, AGameThatCannotStartSaysWhyInABoxOnTheDisplayAsWellAsOnStderr) {
    until("the start", tracked("gameInit"));
    folder.write("second errors", "");
    ChildProcess second(fmt::format("{} 2>{}", launch, shellWord(folder / "second errors")));
    const auto box = [this] {
        return outputOf(fmt::format(
            "DISPLAY={} xwininfo -root -children | awk '/ \"Trundlax cannot start\": / {{ printf \"%s\", $1 }}'",
            display));
    };
    until("the box of the second game on the folder", [&] { return !box().empty() || second.exitCode(); });
    ASSERT_FALSE(second.exitCode()) << "it ended without a box: " << readFile(folder / "second errors");
    EXPECT_EQ(readFile(folder / "second errors"),
              fmt::format("trundlax: the game is already running on the data folder {}\n", folder / "data"))
        << "told before the box";
    until(
        "the box to be closed", [&] { return second.exitCode().has_value(); }, "key --window " + box() + " Return");
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_FALSE(game->exitCode()) << "the first game plays on";
    EXPECT_EQ(readFile(folder / "errors"), "");
}

}  // namespace
}  // namespace trx
