/*
 * Puts the saved stores through exits, kills, slow and full disks, and damaged files, and checks
 * what a later start reads back. Most tests change a store with save(), let endFrame() run the
 * frame that commits it, and call reopen() to play the next process on the same folder. Where a
 * process has to die, the work runs in a forked child, and the parent opens the file afterwards.
 * Other tests reach past the stores to the file itself, through a copy, a second SQLite connection
 * or plain bytes, and need the stores closed first wherever they change it.
 */
#include "harness/support/FullDisk.hpp"
#include "harness/support/TemporaryFolder.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/core/Strings.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/Lifecycle.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/storage/SetAside.hpp"
#include "platform/storage/StoreDatabase.hpp"
#include "platform/storage/Stores.hpp"
#include "platform/storage/ValueJson.hpp"
#include "support/CapturedStderr.hpp"
#include "support/Mutator.hpp"
#include "support/ShellWord.hpp"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

namespace trx {
namespace {

Stores& stores() {
    return Stores::getInstance();
}

// Sets and flushes, but does not wait for the file: the value gets there with the end of a frame,
// a commit() or the end of the singletons.
void save(const std::string& store, const Value& value) {
    stores().data(store).set("key", value);
    stores().flush(store);
}

Value saved(const std::string& store) {
    return stores().data(store)["key"];
}

void endFrame(double seconds = 0.016) {
    FrameLoop::getInstance().runFrame(seconds);
}

/// Runs `body` in a process of its own, which ends with no clearing up.
template <class Function>
pid_t spawn(Function body) {
    // A fork copies only the calling thread, and an SQLite connection must not be carried into a
    // child. So the stores are closed before it, and both processes have to open them anew.
    endSingletons();
    const pid_t child = fork();
    // An exception that escapes `body` ends the child at the noexcept, and so cannot unwind into
    // the child's copy of the test runner. _exit() then skips exit handlers and static
    // destructors, so changes still waiting in the stores are lost.
    if (child == 0) _exit([&]() noexcept { return body(); }());
    return child;
}

// Returns the raw wait status: 0 stands for an exit with code 0, while a death by signal has to be
// read with WTERMSIG. If waitpid() fails, -1 remains, which passes for neither.
int statusOf(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

/// Runs `body` in a process of its own, which then waits to be killed; returns once `body` has run.
template <class Function>
pid_t spawnUntilKilled(Function body) {
    int ready[2];
    if (pipe(ready) != 0) throw StateError("no pipe");
    const pid_t child = spawn([&] {
        body();
        if (write(ready[1], "!", 1) != 1) return 1;
        // pause() returns after a signal has been handled, hence the loop.
        for (;;) pause();
    });
    // With the parent's own writing end closed, read() returns 0 if the child dies before its
    // sign. Left open, it would make the parent wait for ever.
    close(ready[1]);
    char sign = 0;
    EXPECT_EQ(read(ready[0], &sign, 1), 1);
    close(ready[0]);
    return child;
}

void killAndWait(pid_t child) {
    kill(child, SIGKILL);
    EXPECT_EQ(WTERMSIG(statusOf(child)), SIGKILL);
}

/// Whether this process holds a lock on the file, as the system shows it to every other process.
bool lockedByThisProcess(const std::string& path) {
    // stat() follows links, so the inode compared below is that of the file itself, whichever of
    // its names was given.
    struct stat file = {};
    if (stat(path.c_str(), &file) != 0) return false;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        // A line names the process between spaces and the file as device numbers and inode joined
        // by colons. The separators in the patterns keep process 12 from matching 123, and inode
        // 45 from matching 145.
        const auto has = [&](const std::string& part) { return line.find(part) != std::string::npos; };
        if (has(" POSIX ") && has(fmt::format(" {} ", getpid())) && has(fmt::format(":{} ", file.st_ino))) return true;
    }
    return false;
}

/// Whether another program, SQLite's own shell, can write into the database at `path`.
bool anotherProgramWrites(const std::string& path) {
    // The doubled braces come out as single ones, so the row written is an empty map. Where such a
    // write gets through, store "a" loses its key, which a later look at the value shows as well.
    // A refused write makes the shell exit with an error.
    const std::string command = fmt::format(
        "sqlite3 {} \"INSERT OR REPLACE INTO stores VALUES('a', '{{}}')\" >/dev/null 2>&1", shellWord(path));
    return std::system(command.c_str()) == 0;
}

/// Holds every write of SQLite in this process until it is let go, as a disk that takes its time, and counts those made
/// on the thread that runs the frames. Made and let go only while the writer has nothing to do.
class StuckDisk {
public:
    // The call is swapped before the flags are reset. A writer at work in that moment could have
    // its write counted and then forgotten, which is why it must be idle here.
    StuckDisk() : _usualWrite(swap(reinterpret_cast<sqlite3_syscall_ptr>(&held))) {
        stuck = true;
        writes = 0;
        writesOnFrameThread = 0;
    }
    StuckDisk(const StuckDisk&) = delete;
    StuckDisk& operator=(const StuckDisk&) = delete;
    // Held writes are released first, then SQLite gets its former call back for the rest of the
    // process.
    ~StuckDisk() {
        letGo();
        swap(_usualWrite);
    }

    static void letGo() { stuck = false; }
    /// Whether a write has begun, and waits for it; waits a few seconds at most.
    static bool holdsAWrite() {
        // Polls for up to 3000 waits of a millisecond, as the write starts on another thread at a
        // time of its own.
        for (int wait = 0; wait < 3000 && writes == 0; ++wait) usleep(1000);
        return writes > 0;
    }

    // Static, because SQLite calls `held` through a plain function pointer that brings no object
    // along; atomic, because the writer and the test both use them.
    static inline std::atomic<bool> stuck;
    static inline std::atomic<int> writes;
    static inline std::atomic<int> writesOnFrameThread;

private:
    /// Lets go by itself after a few seconds, so that a frame that waits for it fails the test rather than hangs it.
    static ssize_t held(int file, const void* bytes, std::size_t count, off64_t offset) {
        ++writes;
        // On Linux the two ids are equal only on the main thread, which is the one that runs the
        // frames here.
        if (gettid() == getpid()) ++writesOnFrameThread;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (stuck && std::chrono::steady_clock::now() < until) usleep(1000);
        // After a timeout this opens the way for the later writes too, so that they do not wait
        // three seconds each.
        letGo();
        return pwrite64(file, bytes, count, offset);
    }

    static sqlite3_syscall_ptr swap(sqlite3_syscall_ptr call) {
        // A null name gives the default file system layer, which is shared by the connections of
        // the whole process, so the swap reaches a database that is already open.
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        const sqlite3_syscall_ptr before = files->xGetSystemCall(files, "pwrite64");
        EXPECT_EQ(files->xSetSystemCall(files, "pwrite64", call), SQLITE_OK);
        return before;
    }

    sqlite3_syscall_ptr _usualWrite;
};

class StoresTest : public testing::Test {
protected:
    // Ending the singletons writes out what was flushed and closes the file; the stores then start
    // again from the disk alone. Listeners and a started Clock are gone afterwards, so a test that
    // needs them sets them up again.
    void reopen() {
        endSingletons();
        stores().open(folder.path());
    }

    /// Another program's connection to the database, after it has run `sql`.
    auto meddle(const std::string& sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The caller decides how long the connection lives: if the result is dropped, it closes at
        // the end of that statement. The stores must be closed before the call, as their lock
        // would make `sql` fail.
        return std::unique_ptr<sqlite3, int (*)(sqlite3*)>(connection, sqlite3_close);
    }

    /// What a copy of the file alone, made now, holds under `name`.
    Value copied(const std::string& name) {
        // The journal is deliberately not copied, so a commit that has not yet been folded into
        // the main file is missing from the result.
        const std::string copy = folder / "copy.db";
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
        const std::string json = StoreDatabase(copy).readAll()[name];
        for (const char* suffix : {"", "-wal"}) std::filesystem::remove(copy + suffix);
        // No row gives a None value, which differs from a row that holds broken JSON: value() then
        // has nothing to return and the test fails.
        return json.empty() ? Value() : parseJson(json).value()["key"];
    }

    bool beside(const char* suffix) const { return std::filesystem::exists(file + suffix); }

    TemporaryFolder folder;
    std::string file = folder / "progress.db";
};

TEST_F(StoresTest, TheNextProcessReadsWhatWasFlushed) {
    // Would break a statement or a path put together from text, so it shows that the name is
    // handled as mere data.
    const std::string name = "../a'; DROP TABLE stores; --";
    // JSON has no infinities, so these need a spelling of their own. The string "Infinity" and the
    // map with keys that start with a dollar sign must still come back as what they are.
    const Value content = Value::list({HUGE_VAL,
                                       -HUGE_VAL,
                                       {},
                                       "",
                                       "Infinity",
                                       "č\n",
                                       0.1 + 0.2,
                                       1e300,
                                       -3,
                                       true,
                                       Value::map({{"$number", "NaN"}, {"$$", Value::list()}})});
    EXPECT_EQ(statusOf(spawn([&] {
                  reopen();
                  save(name, content);
                  // Kept apart from `content`, because NaN is unequal to itself and would spoil
                  // the comparison of the whole list.
                  save("nan", std::nan(""));
                  save("cleared", 1);
                  endFrame();
                  stores().clear("cleared");
                  // Set without a flush, so the frame that follows must not save it, and the child
                  // ends without clearing up: the parent has to find `content` under this name.
                  stores().data(name).set("key", "never flushed");
                  endFrame();
                  return 0;
              })),
              0);
    reopen();
    EXPECT_EQ(saved(name), content);
    EXPECT_TRUE(std::isnan(saved("nan").number()));
    EXPECT_TRUE(saved("cleared").isNone());
}

TEST_F(StoresTest, AKilledProcessLeavesBothStoresOfAFrameOrNeither) {
    double last = 0;
    for (int round = 0; round < 20; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = spawn([&] {
            reopen();
            for (int frame = 1;; ++frame) {
                // Both stores get the same number with opposite signs, so their sum shows a torn
                // frame. With `last` at 5 and a kill after the third frame, garage holds 8 and
                // wallet -8; 8 beside -7 would be half a frame.
                save("wallet", -(last + frame));
                // Grows from 0 to 18000 bytes over seven frames and falls back, so that commits
                // touch differing numbers of pages.
                stores().data("garage").set("ballast", std::string(frame % 7 * 3000, 'x'));
                save("garage", last + frame);
                endFrame();
                // Sent once the first frame has ended, so each round has at least one commit to
                // find, and garage must have grown past `last`.
                if (frame == 1 && write(ready[1], "!", 1) != 1) return 1;
            }
        });
        close(ready[1]);
        char sign = 0;
        EXPECT_EQ(read(ready[0], &sign, 1), 1);
        close(ready[0]);
        // Moves the kill from 0 to about 32 milliseconds after the sign, to meet the writer at
        // different points of its work.
        usleep(round * 1700);
        kill(child, SIGKILL);
        EXPECT_EQ(WTERMSIG(statusOf(child)), SIGKILL);

        EXPECT_EQ(stderrOf([&] { reopen(); }), "");
        EXPECT_GT(saved("garage").number(), last);
        last = saved("garage").number();
        EXPECT_EQ(saved("wallet").number(), -last);
    }
}

TEST_F(StoresTest, TheFileAloneHoldsEachCommitWithinHalfASecondAndWhatADeactivationSaved) {
    reopen();
    for (int round = 1; round <= 3; ++round) {
        save("a", round);
        endFrame();
        // Half a second of game time makes the fold of the journal into the main file due; the
        // copy taken next, which lacks the journal, must already hold the value.
        endFrame(0.5);
        EXPECT_EQ(copied("a"), Value(round));
    }
    save("a", 4);
    endFrame();
    // No time passes after the last frame here, so it is the deactivation that has to fold.
    Lifecycle::getInstance().setActive(false);
    EXPECT_EQ(copied("a"), Value(4));
    // SQLite puts the journal's index into this file when connections share a database; its
    // absence shows that the index stays in the memory of the process.
    EXPECT_FALSE(beside("-shm"));
    endSingletons();
    EXPECT_FALSE(beside("-wal"));
    EXPECT_FALSE(beside("-shm"));

    const pid_t child = spawnUntilKilled([&] {
        reopen();
        save("a", 5);
        endFrame();
        // The fold is done before the kill, so the main file alone must have the value although
        // the child never closed it.
        endFrame(0.5);
    });
    killAndWait(child);
    EXPECT_EQ(copied("a"), Value(5));
}

TEST_F(StoresTest, NoFrameWaitsForTheDiskAndTheExitWritesAndFoldsAllThatWaits) {
    reopen();
    Clock::getInstance().start();  // as in the real window
    {
        StuckDisk disk;
        save("a", 1);
        endFrame();
        // From here on the writer is known to be stuck in the first commit, so the frames below
        // pile up behind it instead of slipping through before it.
        ASSERT_TRUE(StuckDisk::holdsAWrite());
        for (int frame = 2; frame <= 20; ++frame) {
            const auto begun = std::chrono::steady_clock::now();
            save("a", frame);
            save("b", -frame);  // in the same transaction as "a" of its frame
            endFrame(0.1);
            // A held write lasts up to three seconds, so a frame that waited for it would miss
            // this limit clearly.
            EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1)) << frame;
        }
        Lifecycle::getInstance().setActive(false);  // hands over and asks for a fold, and does not wait either
        // A slow disk is not a failed one: nothing has gone wrong yet, only nothing has finished.
        EXPECT_FALSE(stores().failing());
        EXPECT_EQ(StuckDisk::writesOnFrameThread, 0);
        StuckDisk::letGo();
        // Also leaves the writer idle, which the end of `disk` needs before it swaps the call
        // back.
        EXPECT_TRUE(stores().commit());  // which waits for the fold too
        EXPECT_EQ(StuckDisk::writesOnFrameThread, 0);
    }
    EXPECT_EQ(copied("a"), Value(20));
    EXPECT_EQ(copied("b"), Value(-20));

    {
        StuckDisk disk;
        save("a", 21);
        endFrame();
        ASSERT_TRUE(StuckDisk::holdsAWrite());
        // Flushed, but no frame follows. At the exit there is thus one commit in the writer's
        // hands and one not yet handed over, and both have to arrive.
        save("b", -21);
        StuckDisk::letGo();
        Lifecycle::getInstance().announceExit();
        EXPECT_EQ(Lifecycle::getInstance().exitCode(), 0);
        EXPECT_EQ(StuckDisk::writesOnFrameThread, 0);
    }
    EXPECT_EQ(copied("a"), Value(21));
    EXPECT_EQ(copied("b"), Value(-21));
    endSingletons();
    EXPECT_FALSE(beside("-wal"));
}

TEST_F(StoresTest, AFailureOffTheFrameIsToldInALaterFrameOnceAndTriedAgainUntilTheExit) {
    reopen();
    Clock::getInstance().start();
    int told = 0;
    stores().saveFailed.add(&stores(), [&] {
        ++told;
        EXPECT_EQ(gettid(), getpid()) << "told on the thread of the frames";
    });
    save("a", 1);
    // Puts 1 into the file and leaves the writer idle before the disk fills up, so that the
    // failure to come belongs to the 2.
    EXPECT_TRUE(stores().commit());
    auto full = std::make_unique<FullDisk>();
    save("a", 2);
    EXPECT_THAT(stderrOf([] {
                    // The write fails on the writer's thread and is noticed in some later frame,
                    // so the number of frames needed is not fixed.
                    for (int frame = 0; frame < 500 && !stores().failing(); ++frame) {
                        endFrame();
                        usleep(1000);
                    }
                    // Four seconds of game time give room for further attempts, which must neither
                    // print a second line nor call the listener again.
                    for (int frame = 0; frame < 4; ++frame) endFrame(1);  // tries again
                    EXPECT_FALSE(stores().commit());
                }),
                IsOneLineAbout("not saved"));
    EXPECT_TRUE(stores().failing());
    EXPECT_EQ(told, 1);
    full.reset();
    // Once there is room, a later attempt succeeds by itself, without another save(), and ends the
    // failing state.
    for (int frame = 0; frame < 500 && stores().failing(); ++frame) {
        endFrame(1);
        usleep(1000);
    }
    EXPECT_TRUE(stores().commit());  // and so the writer rests while the disk changes

    full = std::make_unique<FullDisk>();
    save("a", 3);
    EXPECT_THAT(stderrOf([] { Lifecycle::getInstance().announceExit(); }), IsOneLineAbout("not saved"));
    EXPECT_NE(Lifecycle::getInstance().exitCode(), 0);
    // The success in between has ended the first failure, so this one is told anew.
    EXPECT_EQ(told, 2);
    full.reset();
    reopen();
    // The 3 failed at the exit and is not made up for, even though the disk has room again by the
    // time the singletons end.
    EXPECT_EQ(saved("a"), Value(2));
}

// POSIX locks belong to a process and an inode, and closing any descriptor of that file drops them
// all. A second connection in this process would thus take the lock from the first one when it
// closes, under a hard link's name as well. Hence the refusal has to go by the file and not by its
// path.
TEST_F(StoresTest, ASecondConnectionIsRefusedUnderTheFilesNameAndAHardLinksToo) {
    reopen();
    save("a", 1);
    endFrame();
    const std::string link = folder / "linked/progress.db";
    std::filesystem::create_directories(folder / "linked");
    std::filesystem::create_hard_link(file, link);
    for (const std::string& path : {file, link}) {
        EXPECT_THROW(StoreDatabase{path}, StoreDatabase::InUse) << path;
    }
    // The refusals must leave the open connection able to write.
    save("a", 2);
    EXPECT_TRUE(stores().commit());
    reopen();
    EXPECT_EQ(saved("a"), Value(2));
}

TEST_F(StoresTest, AfterACrashTheFileIsHeldAsAfterACleanStartUnderEachOfItsNames) {
    reopen();
    save("a", 1);
    endSingletons();
    const std::string hardLink = folder / "hard.db";
    const std::string symlink = folder / "soft.db";
    std::filesystem::create_hard_link(file, hardLink);
    // The target is relative to the folder of the link, so it leads to the file beside it.
    std::filesystem::create_symlink("progress.db", symlink);
    for (const bool crashed : {false, true}) {
        if (crashed) {
            killAndWait(spawnUntilKilled([&] {
                reopen();
                save("a", 2);
                endFrame();
            }));
            // Without a commit in the journal the crashed round would be no different from the
            // clean one.
            ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0) << "a journal with a commit, which the start folds";
        }
        reopen();
        // Read from the system's list, because a process never collides with its own POSIX locks
        // and so cannot find them by trying.
        EXPECT_TRUE(lockedByThisProcess(file)) << "crashed: " << crashed;
        for (const std::string& path : {file, hardLink, symlink}) {
            EXPECT_FALSE(anotherProgramWrites(path)) << "crashed: " << crashed << ", " << path;
        }
        // A write let through above would have replaced the store by an empty map, and the value
        // would be missing here.
        EXPECT_EQ(saved("a"), Value(crashed ? 2 : 1));
    }
    save("a", 3);
    endFrame();
    reopen();
    EXPECT_EQ(saved("a"), Value(3));
}

// A process that has mapped the index gets SIGBUS when another one truncates it. The parent
// therefore looks for the file all through the child's 2000 frames and cuts it if it appears, so
// the child's exit status tells of it too.
TEST_F(StoresTest, NoOtherProgramCanCutTheJournalsIndexFromUnderTheGame) {
    const pid_t child = spawn([&] {
        reopen();
        for (int frame = 0; frame < 2000; ++frame) {
            save("a", frame);
            endFrame();
        }
        return 0;
    });
    int status = -1;
    // waitpid() gives 0 for as long as the child runs; the call that ends the loop has also filled
    // in `status`.
    while (waitpid(child, &status, WNOHANG) == 0) {
        EXPECT_FALSE(beside("-shm"));
        if (beside("-shm")) truncate((file + "-shm").c_str(), 0);
        usleep(100);
    }
    EXPECT_EQ(status, 0);
}

TEST_F(StoresTest, AJournalLeftBesideACopyPutBackIsKeptAsideAndTheCopyCounts) {
    // A save behind a link, as one kept in a synced folder, has its journal beside the file that the link leads to.
    for (const bool linked : {false, true}) {
        endSingletons();
        // Removes the folder itself too; the next line makes it again together with the one inside
        // it.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder / "synced");
        const std::string target = linked ? folder / "synced/progress.db" : file;
        if (linked) std::filesystem::create_symlink("synced/progress.db", file);
        const auto liveAndDie = [&](int value) {
            killAndWait(spawnUntilKilled([&] {
                reopen();
                save("a", value);
                endFrame();
            }));
            EXPECT_GT(std::filesystem::file_size(target + "-wal"), 0);
        };
        reopen();
        save("a", 1);
        endSingletons();
        // Taken after a clean close, when the journal has been folded, so these bytes are complete
        // in themselves and hold the 1.
        const std::string backup = readFile(file);

        // Here file and journal belong together, so the commit in the journal must be taken over
        // without a word.
        liveAndDie(2);
        EXPECT_EQ(stderrOf([&] { reopen(); }), "");  // a killed game's own journal
        EXPECT_EQ(saved("a"), Value(2));
        EXPECT_TRUE(Stores::getInstance().takeSetAside().empty());
        endSingletons();

        liveAndDie(3);
        // Now the journal with the 3 lies beside a file it was not written for. Replaying it would
        // mix pages of two histories, so the restored 1 has to count.
        folder.write("progress.db", backup);  // through the link, onto the file that it leads to
        EXPECT_THAT(stderrOf([&] { reopen(); }), IsOneLineAbout(target + "-wal.stale")) << linked;
        EXPECT_EQ(saved("a"), Value(1)) << linked;
        EXPECT_EQ(Stores::getInstance().takeSetAside(),
                  (std::vector<SetAside>{{SetAside::Kind::StaleJournal, target + "-wal.stale"}}))
            << "for the notice in the window";
        save("a", 4);
        endFrame();
        reopen();
        EXPECT_EQ(saved("a"), Value(4));
        // Opening, saving and setting aside must go through the link and leave it a link.
        EXPECT_EQ(std::filesystem::is_symlink(file), linked);
    }
}

TEST_F(StoresTest, SignalsAreANormalExitThatSavesUnflushedChanges) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const pid_t child = spawn([&] {
            // An ignored signal stays ignored across a fork, as SIGHUP does under nohup, so the
            // default is put back before the runtime starts.
            std::signal(signal, SIG_DFL);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            Runtime runtime({.window = {160, 120}, .dataDir = folder.path()});
            stores().open(folder.path());
            // Not flushed, so the exit itself has to save it. The number of the signal serves as
            // the value, which sets each round apart from what the one before it left in the file.
            stores().data("counters").set("key", signal);
            // Raised inside a frame, so the signal arrives while the loop is surely running.
            FrameLoop::getInstance().on(FrameLoop::Phase::Update).addOnce(&stores(), [&] { kill(getpid(), signal); });
            return runtime.run();
        });
        // Zero means that run() returned and the child exited; death by the signal would give
        // another status.
        EXPECT_EQ(statusOf(child), 0);
        reopen();
        EXPECT_EQ(saved("counters"), Value(signal));
    }
}

TEST_F(StoresTest, DeactivationSavesWhatItsListenersChanged) {
    statusOf(spawn([&] {
        reopen();
        // Added after the stores were opened, so the saving must come after the listeners have
        // run, whatever their order. The child ends without clearing up, which leaves the
        // deactivation as the only chance to write.
        Lifecycle::getInstance().deactivated.add(&stores(), [] { stores().data("late").set("key", 1); });
        Lifecycle::getInstance().setActive(false);
        return 0;
    }));
    reopen();
    EXPECT_EQ(saved("late"), Value(1));
}

TEST_F(StoresTest, ADamagedFileIsKeptAsideAndNoEarlierOneIsOverwritten) {
    reopen();
    // Long enough to spread over several pages, so that half of the file, or the file past its
    // first 4096 bytes, is a real part of the database.
    save("a", std::string(20000, 'x'));
    endSingletons();
    const std::string sound = readFile(file);
    // In turn: no database at all, a file cut in half, one cut within SQLite's 100-byte header,
    // one with a sound first page and ruined others, and a single byte. The suffixes count up
    // because the files set aside earlier stay.
    const std::pair<std::string, std::string> cases[] = {
        {".damaged", std::string(5000, '?')},
        {".damaged2", sound.substr(0, sound.size() / 2)},
        {".damaged3", sound.substr(0, 60)},
        {".damaged4", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xFF')},
        {".damaged5", "S"},
    };
    for (const auto& [suffix, bytes] : cases) {
        folder.write("progress.db", bytes);
        EXPECT_THAT(stderrOf([&] { reopen(); }), IsOneLineAbout(file + suffix));
        EXPECT_TRUE(saved("a").isNone());
        save("a", 1);
        reopen();
        EXPECT_EQ(saved("a"), Value(1));
        // The file must be closed before the next case writes over it.
        endSingletons();
    }
    // Compared after the last case, so a file that a later case overwrote would show.
    for (const auto& [suffix, bytes] : cases) EXPECT_TRUE(readFile(file + suffix) == bytes) << suffix;
}

TEST_F(StoresTest, AnEmptyFileIsAFreshStart) {
    folder.write("progress.db", "");
    EXPECT_EQ(stderrOf([&] { reopen(); }), "");
    save("a", 1);
    reopen();
    EXPECT_EQ(saved("a"), Value(1));
    endSingletons();
    // The database is the one entry left: nothing was set aside and no journal stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Opening a pipe can block and a device such as /dev/zero has no end, so the kind of the file has
// to be found out before it is read.
TEST_F(StoresTest, AFolderPipeOrDeviceInPlaceOfTheFileIsNamedAndLeftAlone) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { std::filesystem::create_directory(file); }, "it is a folder"},
        {[&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "it is no regular file"},
        {[&] { std::filesystem::create_symlink("/dev/zero", file); }, "it is no regular file"},
    };
    for (const auto& [make, why] : cases) {
        // Clears away the object of the case before; in the first round there is nothing to
        // remove, which is no error.
        std::filesystem::remove(file);
        make();
        const std::string named = std::filesystem::is_symlink(file) ? "/dev/zero" : file;  // where the link leads
        EXPECT_THAT([&] { reopen(); }, testing::ThrowsMessage<IOError>(testing::HasSubstr(named + ": " + why)));
        // The object is still the one entry, so the refusal neither moved it nor put anything
        // beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << why;
    }
    std::filesystem::remove(file);
}

TEST_F(StoresTest, AGarbageRowIsKeptAsideAndSparesTheOthers) {
    reopen();
    save("good", 1);
    // In turn: JSON that breaks off, a list where a map belongs, nesting deep enough to exhaust
    // the stack of a careless recursive parser, and text that looks sound to a reader that stops
    // at the NUL.
    const std::string garbage[] = {
        "'{\"key\":'", "'[1]'", "'" + std::string(100000, '[') + "'",
        "CAST(x'7b226b6579223a317d00ff' AS TEXT)",  // {"key":1}, a NUL and more
    };
    for (const std::string& json : garbage) {
        endSingletons();
        meddle("INSERT OR REPLACE INTO stores VALUES('bad', " + json + ")");
        EXPECT_THAT(stderrOf([&] { reopen(); }), IsOneLineAbout("\"bad\""));
        EXPECT_EQ(stores().data("bad"), Value::map());
        EXPECT_EQ(saved("good"), Value(1));
    }
    endSingletons();
    // Lets SQLite count the rows set aside and saves the number as a store. The four garbage rows
    // shared one name, so a 4 shows that none replaced another.
    meddle("INSERT INTO stores SELECT 'kept', json_object('key', count(*)) FROM damaged_stores");
    EXPECT_EQ(stderrOf([&] { reopen(); }), "");
    EXPECT_EQ(saved("kept"), Value(4));
}

TEST_F(StoresTest, ATableOfDamagedRowsOfAnotherShapeIsRenamedAndARowIsStillSetAside) {
    // One table lacks the columns needed, the other has them and one more; neither can be taken
    // for the table that the stores make themselves.
    for (const char* shape : {"damaged_stores(x)", "damaged_stores(name, json, extra)"}) {
        reopen();
        save("good", 1);
        endSingletons();
        meddle(std::string("DROP TABLE IF EXISTS damaged_stores; CREATE TABLE ") + shape +
               "; INSERT OR REPLACE INTO stores VALUES('bad', '[1]')");
        const std::string said = stderrOf([&] { reopen(); });
        EXPECT_THAT(said, testing::HasSubstr("damaged_stores_unknown")) << shape;
        EXPECT_THAT(said, testing::HasSubstr("\"bad\"")) << shape;
        EXPECT_EQ(saved("good"), Value(1)) << shape;
        endSingletons();
        // The second opening must be silent, as the renaming and the setting aside are finished
        // and need no repeat.
        EXPECT_EQ(stderrOf([&] { reopen(); }), "") << shape;
        endSingletons();
    }
}

TEST_F(StoresTest, AFileOfOursThatHasLostItsStoresIsKeptAside) {
    reopen();
    save("good", 1);
    endSingletons();
    meddle("INSERT INTO stores VALUES('bad', '[1]')");
    reopen();  // which makes the table of damaged stores
    endSingletons();
    // What is left is a sound database with a table of damaged stores but no stores. Taking it for
    // a fresh file would hide the loss, so it has to be set aside.
    meddle("DROP TABLE stores");
    EXPECT_THAT(stderrOf([&] { reopen(); }), IsOneLineAbout(file + ".damaged"));
    EXPECT_TRUE(saved("good").isNone());
    endSingletons();
    // The table's name is part of the schema stored in the file, so finding it shows that the old
    // file was moved, not a new one.
    EXPECT_THAT(readFile(file + ".damaged"), testing::HasSubstr("damaged_stores"));
}

TEST_F(StoresTest, AMutatedRowOpensAsAMapOrIsKeptAsideAndNamed) {
    reopen();
    save("good", 1);
    // Holds numbers, nested lists and maps, a non-ASCII letter and values that JSON cannot spell,
    // to give the mutations varied places to strike.
    save("rich", Value::map({{"coins", 123456},
                             {"list", Value::list({HUGE_VAL, std::nan(""), "č", Value::map()})},
                             {"nested", Value::map({{"a", Value::list({1, 2, 3})}, {"b", true}})}}));
    endSingletons();
    // The stored text is read straight from the table, so the mutations start from the exact form
    // that the stores write.
    std::string sound;
    {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(connection, "SELECT json FROM stores WHERE name = 'rich'", -1, &row, nullptr);
        ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
        sound = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
        sqlite3_close(connection);
    }
    int keptAside = 0;
    constexpr int rows = 300;
    for (int seed = 0; seed < rows && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // The seed fixes the result, so a failing round can be repeated. Each row gets one to
        // three mutations: seed 3 gives one, seed 5 three.
        std::string damaged = Mutator(seed, jsonTokens()).mutated(sound, 1 + seed % 3);
        damaged = damaged.substr(0, damaged.find('\0'));  // a literal in SQL ends there anyway
        meddle("INSERT OR REPLACE INTO stores VALUES('rich', '" + replaceAll(damaged, "'", "''") + "')");
        const std::string said = stderrOf([&] { reopen(); });
        // Three outcomes are allowed: silence for a row that is still a map, a line about a
        // repeated key with the store kept, or a line about a row set aside, whose store then
        // starts empty.
        if (!said.empty()) {
            EXPECT_THAT(said, IsOneLineAbout("\"rich\""));
            // A key given twice keeps the rest of the store.
            if (said.find("more than once") == std::string::npos) {
                ++keptAside;
                EXPECT_EQ(stores().data("rich"), Value::map());
            }
        }
        EXPECT_TRUE(stores().data("rich").isMap());
        EXPECT_EQ(saved("good"), Value(1));
        endSingletons();
    }
    // More than 150 of the 300 rows must be set aside, but not all, or the test would exercise
    // just one of the outcomes.
    EXPECT_GT(keptAside, rows / 2);
    EXPECT_LT(keptAside, rows);
}

TEST_F(StoresTest, AFailedWriteIsReportedOnceTriedAgainAndShowsInTheExitCode) {
    reopen();
    auto full = std::make_unique<FullDisk>();
    save("a", 1);
    EXPECT_THAT(stderrOf([] {
                    // Five seconds of game time leave room for several attempts, and still one
                    // line is expected.
                    for (int frame = 0; frame < 5; ++frame) endFrame(1);
                }),
                IsOneLineAbout("not saved"));
    full.reset();
    // The disk has room again, so this frame must bring the waiting 1 into the file.
    endFrame(1);

    full = std::make_unique<FullDisk>();
    save("a", 2);
    EXPECT_THAT(stderrOf([] { Lifecycle::getInstance().announceExit(); }), IsOneLineAbout("not saved"));
    EXPECT_NE(Lifecycle::getInstance().exitCode(), 0);
    full.reset();
    reopen();
    // The 2 was lost at the exit, as the exit code said, and the earlier value must have come
    // through unharmed.
    EXPECT_EQ(saved("a"), Value(1));
}

}  // namespace
}  // namespace trx
