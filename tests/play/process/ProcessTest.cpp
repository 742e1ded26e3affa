/*
 * Starts the built programs through a shell and judges them by what a user sees: exit code,
 * printed text and the files left behind. shell() runs a command in the test's folder with no
 * display set and hands back an Outcome. The tests cover refusals, saves that are damaged, locked
 * or unwritable, dead output streams, a full cache disk and pilot's scripts. Where a game has to
 * reach a certain point first, the script polls for a sign of it, such as a file or a lock, before
 * it sends SIGTERM.
 */
#include "harness/support/TemporaryFolder.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/storage/StoreDatabase.hpp"
#include "support/CapturedStderr.hpp"
#include "support/ShellWord.hpp"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace trx {
namespace {

using testing::HasSubstr;

/// Runs the built programs as a user does, on a machine with no display, keeping progress and programs in the folder.
class ProcessTest : public testing::Test {
protected:
    // The exit code is -1 when the shell did not end by exiting, but by a signal, say. The two
    // texts come from the files `out` and `err`, which the next call overwrites.
    struct Outcome {
        int exitCode;
        std::string output;
        std::string errors;
    };

    /// Runs `command` in the folder; `$offscreen` in it runs a program off screen and without sound.
    Outcome shell(std::string_view command) {
        // The parentheses make the whole command one subshell, so that both redirections cover all
        // its parts and an `exit` in it sets the code that comes back. XDG_DATA_HOME is the test's
        // folder, hence a game started without --data-dir keeps its save in `trundlax` there.
        const std::string line = fmt::format(
            "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; offscreen='env SDL_VIDEODRIVER=offscreen "
            "SDL_AUDIODRIVER=dummy'; "
            "cd {} && export PATH={}:\"$PATH\" XDG_DATA_HOME=\"$PWD\" "
            "XDG_CACHE_HOME=\"$PWD/cache\" && "
            "({}) >out 2>err",
            shellWord(folder.path()), shellWord(AppFolder::getInstance().root() + "/.."), command);
        const int status = std::system(line.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder / "out"), readFile(folder / "err")};
    }

    TemporaryFolder folder;
};

TEST_F(ProcessTest, VersionAndHelpNeedNoDisplay) {
    const Outcome outcome = shell("trundlax --version && trundlax --help");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.output, testing::ContainsRegex("^trundlax [0-9]+\\.[0-9]+.*--data-dir"));
    EXPECT_EQ(outcome.errors, "");
}

TEST_F(ProcessTest, EveryRefusalIsOnePlainLineAndTouchesNothing) {
    // Holds the default data folder until the test ends, which makes the bare `trundlax` case meet
    // a game that is already running. It has to outlive the loop.
    const DataFolder otherGame(folder / "trundlax");
    folder.write("trundlax/progress.db", "in use");
    StoreDatabase(folder.write("browsed/progress.db", "")).write({{"a", "{}"}});
    folder.write("bad.json", "{\"links\":");
    // Command, exit code and a part of the one line on stderr. Code 2 goes with arguments that are
    // not understood, 1 with everything else. The long path is 5 + 200 + 1 + 200 + 1 + 100 = 507
    // characters before the save's name is added, past the 504 that the message gives, while each
    // folder name stays under the usual limit of 255.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"trundlax --frobnicate", 2, "--frobnicate"},
        {"trundlax --window huge", 2, "huge"},
        {"trundlax --settings bad.json", 1, "bad.json"},
        {"trundlax --settings absent.json", 1, "absent.json"},
        {"trundlax --data-dir bad.json", 1, "cannot keep progress in the data folder bad.json: it is not a folder"},
        {"trundlax --data-dir bad.json/data", 1, "the data folder bad.json/data: it cannot be made (not a directory)"},
        {"trundlax --data-dir /proc", 1, "cannot keep progress in the data folder /proc: "},
        {"mkdir -p held/lock && trundlax --data-dir held", 1, "the data folder held: its file lock cannot be opened"},
        {"trundlax", 1, "already running"},
        // a read that lasts as long as the shell holds the pipe open
        {"mkfifo in; sqlite3 -cmd BEGIN -cmd 'SELECT count(*) FROM stores' browsed/progress.db <in >read & exec 3>in; "
         "for try in $(seq 600); do [ -s read ] && break; sleep 0.1; done; $offscreen trundlax --data-dir browsed; "
         "refused=$?; "
         "exec 3>&-; wait; exit $refused",
         1, "browsed/progress.db is open in another program (sqlite3, process "},
        {"mkdir -p pipe && mkfifo pipe/progress.db && $offscreen trundlax --data-dir pipe", 1,
         "cannot use pipe/progress.db: it is no regular file; move it away, or name another data folder with "},
        {"mkdir -p lost && ln -s ../nowhere/progress.db lost/progress.db && $offscreen trundlax --data-dir lost", 1,
         "cannot use nowhere/progress.db: the folder nowhere does not exist; make it, or put the save itself in "},
        {"$offscreen trundlax --data-dir long/$(printf %0200d 0)/$(printf %0200d 0)/$(printf %0100d 0)", 1,
         "characters long, and SQLite takes at most 504; name a data folder with a shorter path with --data-dir"},
        {"SDL_VIDEODRIVER=x11 trundlax --data-dir free", 1, "no usable display"},
        {"cp \"$(command -v trundlax)\" moved && ./moved", 1, "asset folder"},
        {"pilot fly", 2, "fly"},
        {"printf '# note\\nwait soon\\n' | pilot run -", 1, "line 2"},
        {"printf 'wait 1\\nstore a b 1\\n' | pilot run -", 1, "before the first frame"},
        {"printf 'wait 1\\nwa\\0it 2\\n' | pilot run -", 1, R"(line 2: "wa\x00it 2" holds a control)"},
        {"printf 'shot a\\0b.png\\n' | pilot run -", 1, R"(line 1: "shot a\x00b.png")"},
        {"printf 'tap 1\\001 2\\033[31m\\n' | pilot run -", 1, R"("tap 1\x01 2\x1b[31m")"},
    };
    for (const auto& [command, exitCode, subject] : cases) {
        const Outcome outcome = shell(command);
        EXPECT_EQ(outcome.exitCode, exitCode) << command;
        EXPECT_THAT(outcome.errors, IsOneLineAbout(subject)) << command;
        // Taken as unsigned, since the bytes of a UTF-8 letter can be negative as plain char and
        // would count as below the blank. The line feed that ends the message is let through; an
        // escape sequence echoed from a script, as in the `tap` case, is not.
        const auto isControl = [](unsigned char letter) { return (letter < ' ' && letter != '\n') || letter == 0x7f; };
        EXPECT_TRUE(std::ranges::none_of(outcome.errors, isControl)) << command;
    }
    // `a` is the name that the `shot a\0b.png` case would leave if the script's line were cut at
    // its zero byte.
    EXPECT_FALSE(std::filesystem::exists(folder / "a"));
    EXPECT_EQ(readFile(folder / "trundlax/progress.db"), "in use");
    EXPECT_EQ(readFile(folder / "bad.json"), "{\"links\":");
}

TEST_F(ProcessTest, ASaveOrDataFolderThatCannotBeWrittenIsToldAsSuch) {
    // Made immutable, as root is let write anything else; undone in the same shell, so that the folder can go.
    StoreDatabase(folder.write("frozen/progress.db", "")).write({{"a", "{}"}});
    folder.write("frozenFolder/progress.db", "");
    // the data folder, what is made immutable, and what the refusal says
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"frozen", "frozen/progress.db", "cannot write to frozen/progress.db; let the game write to it, or name "},
        {"frozenFolder", "frozenFolder",
         "cannot keep progress in the data folder frozenFolder: it cannot be written to"},
    };
    for (const auto& [data, frozen, subject] : cases) {
        if (shell(fmt::format("chattr +i {}", frozen)).exitCode != 0) {
            GTEST_SKIP() << "this file system or user cannot make a file immutable";
        }
        // The game's code is put aside in `refused`, as the shell would otherwise return that of
        // `chattr -i`, the last command to run.
        const Outcome outcome = shell(
            fmt::format("$offscreen trundlax --data-dir {}; refused=$?; chattr -i {}; exit $refused", data, frozen));
        EXPECT_EQ(outcome.exitCode, 1) << frozen;
        EXPECT_THAT(outcome.errors, IsOneLineAbout(subject)) << frozen;
    }
}

TEST_F(ProcessTest, TheGameStartsOnADamagedSaveAndEndsNormallyOnSigterm) {
    folder.write("trundlax/progress.db", std::string(4000, '?'));
    // The file `progress.db.damaged` is the sign that the game is up; the loop looks for it 600
    // times at 0.1 s, about a minute. `wait` then returns the game's own code: 0 if it handled
    // SIGTERM, 128 + 15 = 143 if the signal killed it.
    const Outcome outcome = shell(R"(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy trundlax --window 320x200 &
        for try in $(seq 600); do [ -e trundlax/progress.db.damaged ] && break; sleep 0.1; done
        kill -TERM $!; wait $!)");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errors, IsOneLineAbout("progress.db.damaged"));
}

TEST_F(ProcessTest, ASecondGameOrAnotherProgramIsRefusedUnderEveryNameOfTheSaveAfterACrashToo) {
    // After a crash, the first game starts on a journal with commits, which it folds: what a game killed within half a
    // second of a commit leaves. The game's lock on the save is the one that the system lists as POSIX.
    for (const bool crashed : {false, true}) {
        for (const char* each : {"trundlax", "soft", "hard"}) std::filesystem::remove_all(folder / each);
        const std::string save = folder.write("trundlax/progress.db", "");
        StoreDatabase(save).write({{"_Crc", R"({"_cs":5})"}});
        if (crashed) {
            // Closing the last connection would fold the journal into the save and delete it. With
            // no_ckpt_on_close on, the changed value 100000 stays in the -wal file alone, and the
            // save itself still says 5.
            ASSERT_EQ(shell("sqlite3 trundlax/progress.db '.dbconfig no_ckpt_on_close on' "
                            "\"UPDATE stores SET json = json_set(json, '$._cs', 100000) WHERE name = '_Crc'\"")
                          .exitCode,
                      0);
            ASSERT_GT(std::filesystem::file_size(save + "-wal"), 0);
        }
        // Once the first game holds its lock, the lock file is deleted, so that each later refusal
        // rests on the save alone. `timeout 60` turns a second game that does start into code 124
        // instead of a hang. sqlite3 returns 5, SQLITE_BUSY, and the first game has to end with 0
        // after all these attempts.
        const Outcome outcome = shell(R"(export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            trundlax --window 320x200 & first=$!; echo "first: $first"
            for try in $(seq 600); do grep -q "POSIX  *ADVISORY  *WRITE $first " /proc/locks && break; sleep 0.1; done
            rm trundlax/lock
            timeout 60 trundlax --window 320x200; echo "lock deleted: $?"
            mkdir soft && ln -s ../trundlax/progress.db soft/progress.db
            timeout 60 trundlax --window 320x200 --data-dir soft; echo "symlink: $?"
            mkdir hard && ln trundlax/progress.db hard/progress.db
            timeout 60 trundlax --window 320x200 --data-dir hard; echo "hard link: $?"
            sqlite3 trundlax/progress.db "UPDATE stores SET json = '{}'" 2>/dev/null; echo "another program: $?"
            kill -TERM $first; wait $first; echo "first: $?")");
        // Takes the process number out of the first line, past the 7 characters of `first: `. In
        // `first: 4242` the line ends at 11, which leaves 11 - 7 = 4 digits.
        const std::string first = outcome.output.substr(7, outcome.output.find('\n') - 7);
        EXPECT_EQ(outcome.output, fmt::format("first: {}\nlock deleted: 1\nsymlink: 1\nhard link: 1\n"
                                              "another program: 5\nfirst: 0\n",
                                              first))
            << "crashed: " << crashed;
        // All three refusals name the same process, as the lock is on the file and not on a name
        // for it. The symlink is reported by its target, trundlax/progress.db, and the hard link
        // by its own name, since it has no target to follow.
        EXPECT_EQ(outcome.errors,
                  fmt::format("trundlax: the game is already running on the data folder {0}/trundlax: process {1} "
                              "holds {0}/trundlax/progress.db\n"
                              "trundlax: the game is already running on the data folder soft: process {1} holds "
                              "trundlax/progress.db\n"
                              "trundlax: the game is already running on the data folder hard: process {1} holds "
                              "hard/progress.db\n",
                              folder.path(), first))
            << "crashed: " << crashed;
        EXPECT_THAT(StoreDatabase(save).readAll()["_Crc"], HasSubstr(crashed ? R"("_cs":100000)" : R"("_cs":5)"))
            << "crashed: " << crashed;
    }
}

TEST_F(ProcessTest, APipeWithoutAReaderOrAClosedStreamNeitherEndsTheGameNorTakesItsMessagesIntoAFile) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    close(ends[0]);  // a pipe whose reader has gone, as that of `trundlax 2>&1 | head -1` after its line
    // pipe() leaves its ends open across exec, so the shell and the game inherit this descriptor
    // and a redirection can name it by number.
    const std::string gone = std::to_string(ends[1]);
    // POSIX gives a newly opened file the lowest free descriptor. With 2 closed, that file could
    // be the save, and a message to stderr would be written into it, which is what the search
    // through the folder at the end of each pass looks for.
    const std::pair<const char*, std::string> streams[] = {
        {"stderr into a pipe whose reader has gone", "2>&" + gone},
        {"stdout and stderr into it", ">&" + gone + " 2>&1"},
        {"stderr closed", "2>&-"},
        {"every standard stream closed", "<&- >&- 2>&-"},
    };
    for (const auto& [what, redirection] : streams) {
        std::filesystem::remove_all(folder / "trundlax");
        folder.write("trundlax/progress.db", std::string(4000, '?'));  // which the game tells of as it starts
        // and plays on, to the first frames' commit
        const Outcome outcome = shell(fmt::format(
            R"(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy trundlax --window 320x200 {} &
            for try in $(seq 600); do
                # a copy of the save alone, since the game holds the save itself
                stores=$( (cp trundlax/progress.db lone.db && sqlite3 lone.db 'SELECT count(*) FROM stores') 2>/dev/null)
                rm -f lone.db*
                [ "${{stores:-0}}" -gt 0 ] && break; sleep 0.1
            done
            kill -TERM $!; wait $!)",
            redirection));
        // A game killed by SIGPIPE on its first message would show here as 128 + 13 = 141.
        EXPECT_EQ(outcome.exitCode, 0) << what;
        EXPECT_EQ(outcome.errors, "") << what;
        EXPECT_NO_THROW(EXPECT_FALSE(StoreDatabase(folder / "trundlax/progress.db").readAll().empty()))
            << what << ": it played on to its first commit";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            if (!entry.is_regular_file()) continue;
            EXPECT_THAT(readFile(entry.path()), testing::Not(HasSubstr("trundlax:"))) << what << ": " << entry.path();
        }
    }
    const Outcome version = shell("trundlax --version >&" + gone);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.errors, "");
    close(ends[1]);
}

TEST_F(ProcessTest, WithoutASoundCardOrPicturesTheGameSpeaksOnlyOfThePictures) {
    // `cp -rs` builds real folders with links for files, so the `rm` takes away links in the copy
    // and leaves the built game's pictures alone. The game is copied next to them, so that it
    // finds this set of assets.
    const Outcome outcome = shell(R"sh(game=$(command -v trundlax) && cp "$game" moved &&
        cp -rs "${game%/*}/assets" assets && rm assets/textureAtlas/*/menu.* &&
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=absent timeout 300 ./moved --window 320x200)sh");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, testing::StartsWith("trundlax: cannot start: the assets lack "));
    // The audio device does not exist, and the ALSA library would print its own complaints to
    // stderr.
    EXPECT_THAT(outcome.errors, testing::Not(HasSubstr("ALSA")));
}

TEST_F(ProcessTest, AFullOrReadOnlyCacheDiskCostsOnlyTheKeptPrograms) {
    if (shell("unshare --mount --propagation private sh -c 'mkdir probe && mount -t tmpfs -o size=16k tmpfs probe'")
            .exitCode != 0) {
        GTEST_SKIP() << "needs a small file system of its own, and unshare --mount or mount -t tmpfs is refused here";
    }
    // Mounts a file system of the size given on the cache folder, seen by this script alone, and then starts the game
    // once for each step, plays it to its first commit and ends it: "fill" fills the disk as soon as the driver has
    // made its cache there and the game holds its index, or half a second after that, while the splash has the driver
    // compile; "free" empties it first; "off" turns the driver's disk cache off, as a player may, from then on.
    folder.write("starts", R"sh(mkdir -p cache && mount -t tmpfs -o "$1" tmpfs cache || exit 1
        shift
        for step in "$@"; do
            rm -rf data
            [ "$step" = free ] && rm -f cache/fill
            [ "$step" = off ] && export MESA_SHADER_CACHE_DISABLE=true
            if [ "$step" = fill ]; then
                (index=cache/mesa_shader_cache/index
                 for try in $(seq 1000); do [ -e $index ] && break; sleep 0.01; done
                 for try in $(seq 50); do [ $(($(stat -c '%b * %B - %s' $index))) -ge 0 ] && break; sleep 0.01; done
                 cat /dev/zero >cache/fill 2>/dev/null) &
            fi
            SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy trundlax --window 320x200 --data-dir data & game=$!
            for try in $(seq 600); do
                stores=$( (cp data/progress.db lone.db && sqlite3 lone.db 'SELECT count(*) FROM stores') 2>/dev/null)
                rm -f lone.db*
                [ "${stores:-0}" -gt 0 ] && break; kill -0 $game 2>/dev/null || break; sleep 0.1
            done
            kill -TERM $game; wait $game; echo $?
            wait
            [ "$step" = fill ] && [ "$(df --output=avail cache | tail -1)" -eq 0 ] && echo full
        done)sh");
    const std::string full = fmt::format(
        "trundlax: the cache folder {}/cache has only 16 KB free; no programs are kept in this game\n", folder.path());
    const std::string readOnly = fmt::format(
        "trundlax: the cache folder {}/cache cannot be written; no programs are kept in this game\n", folder.path());
    // Mount options, steps, what the script prints and what the games say on stderr. Each step
    // prints its game's code, and `fill` adds `full` if the disk has no space left: `fill free`
    // gives 0, full, 0. A case that expects a message has two starts and so expects it twice, once
    // for each game.
    const std::tuple<const char*, const char*, const char*, std::string> cases[] = {
        {"size=16k", "start start", "0\n0\n", full + full},
        {"size=1m,ro", "start start", "0\n0\n", readOnly + readOnly},
        // The driver's cache and the kept programs fill the disk's last bytes, and a later start finds them whole.
        {"size=6m", "fill free", "0\nfull\n0\n", ""},
        // The driver takes no kept program then, and none is offered to it.
        {"size=6m", "start off", "0\n0\n", ""},
    };
    for (const auto& [disk, steps, exitCodes, errors] : cases) {
        const Outcome outcome =
            shell(fmt::format("unshare --mount --propagation private sh starts {} {}", disk, steps));
        EXPECT_EQ(outcome.output, exitCodes) << disk << " " << steps << ": each start played and ended normally";
        EXPECT_EQ(outcome.errors, errors) << disk << " " << steps;
    }
}

TEST_F(ProcessTest, PilotPlaysAScriptAndSavesAPicture) {
    // The two blanks inside the quotes have to survive; a line split at blanks and joined again
    // would keep one.
    folder.write("script", "store notes list [1, \"a  b\"]\nwait 2\ntap 5 5\ndrag 1 1 9 9\nkey D down\nshot a.png\n");
    const Outcome outcome = shell("pilot run --seed 4 script --data-dir data");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    // A PNG opens with 8 bytes of signature and 4 of length, so the chunk name starts at 12 and
    // the width and height follow, high byte first: 0x0500 = 1280, 0x02D0 = 720. The length 12 is
    // passed because the text holds zero bytes.
    EXPECT_EQ(readFile(folder / "a.png").substr(12, 12), std::string("IHDR\0\0\x05\0\0\0\x02\xD0", 12));  // 1280x720
    // The blank after the comma is gone, as the list is stored as JSON and not as the script's
    // text; those in the string stay.
    EXPECT_THAT(StoreDatabase(folder / "data/progress.db").readAll()["notes"], HasSubstr(R"([1,"a  b"])"));
}

TEST_F(ProcessTest, PilotWaitsForAScreenAndReportsTheState) {
    folder.write(
        "script",
        "store _Crc _cs 77\nuntil screen scr_menu\nevent unheard a=1 b=two\nuntil window none\nstate\npress absent\n");
    const Outcome outcome = shell("pilot run script --window 320x200");
    EXPECT_THAT(outcome.output, HasSubstr(R"({"screen":"scr_menu","window":null,"coins":77,)"));
    // The script's `press absent` comes last and fails, which gives code 1; the state printed
    // before it is still on stdout. A single line on stderr also means that the event `unheard` is
    // no error.
    EXPECT_THAT(outcome.errors, IsOneLineAbout("absent"));
    EXPECT_EQ(outcome.exitCode, 1);
}

}  // namespace
}  // namespace trx
