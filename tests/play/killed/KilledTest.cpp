// The game lives and dies in child processes, one after another on the same data folder. This process never starts it.

#include "game/gameData/Currency.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/storage/Stores.hpp"
#include "platform/storage/ValueJson.hpp"
#include "play/killed/Shopper.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

namespace trx {
namespace {

constexpr int saves = 5;
constexpr int killsPerSave = 20;

/// What the save must be worth, in memory that outlives the children.
struct Ledger {
    Shopper::Worth settled;
    /// Coins of a run under way, which a kill may or may not take with it.
    long atStake = 0;
    int purchases = 0;
    int loneCopies = 0;
};

/// Dies just before SQLite's nth write from now. A clock would hardly ever hit the microseconds within a commit, or
/// between two.
void killAtWrite(int nth) {
    static int writesLeft = 0;
    writesLeft = nth;
    const auto write = +[](int file, const void* bytes, std::size_t count, off64_t offset) {
        if (--writesLeft == 0) std::raise(SIGKILL);
        return pwrite64(file, bytes, count, offset);
    };
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    if (files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(write)) != SQLITE_OK) {
        throw StateError("SQLite's writes cannot be watched");
    }
}

/// What a copy of the save alone holds, read as it lies, with none of SQLite's writes: JSON text by store.
std::map<std::string, std::string> rowsOf(const std::string& file) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(("file:" + file + "?immutable=1").c_str(), &connection,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(connection, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    if (opened != SQLITE_OK ||
        sqlite3_prepare_v2(connection, "SELECT name, json FROM stores", -1, &statement, nullptr) != SQLITE_OK) {
        throw StateError(fmt::format("the copy cannot be read: {}", sqlite3_errmsg(connection)));
    }
    std::map<std::string, std::string> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto column = [&](int index) {
            return reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        };
        rows[column(0)] = column(1);
    }
    sqlite3_finalize(statement);
    return rows;
}

void killAfter(unsigned microseconds) {
    std::thread([microseconds] {
        usleep(microseconds);
        kill(getpid(), SIGKILL);
    }).detach();
}

class Killed : public testing::TestWithParam<int>, public Owner {
protected:
    ~Killed() override { munmap(&ledger, sizeof(Ledger)); }

    HarnessOptions options() const { return {.launch = {.window = {427, 240}, .dataDir = folder.path()}}; }

    void openAccount() {
        Harness game(options());
        game.store("_Crc", Currency::COINS, 500'000'000);
        game.store("_Crc", Currency::DIAMONDS, 100'000);
        game.boot();
        ledger.settled = Shopper::worth();
        _exit(game.quit());
    }

    /// Says on stderr what is wrong.
    void audit() {
        const Shopper::Worth found = Shopper::worth();
        const long coins = found.coins - ledger.settled.coins;
        const long gems = found.gems - ledger.settled.gems;
        if (coins < 0 || gems < 0) fmt::print(stderr, "paid for nothing: {} coins, {} gems\n", -coins, -gems);
        if (coins > ledger.atStake || gems > 0) fmt::print(stderr, "not paid for: {} coins, {} gems\n", coins, gems);
        ledger.settled = found;
        ledger.atStake = 0;
    }

    void liveUntilKilled(std::uint64_t seed) {
        std::mt19937_64 random(seed);
        const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
        Harness game(options());
        game.boot();
        audit();

        // Counted in frames and writes, so that a slow machine gets as far as a fast one.
        int framesLeft = 1 + below(500);
        if (below(2) == 0) {
            killAtWrite(1 + below(30));
        } else {
            // The frames that wait for a copy are not counted, so that the kills fall while buying and playing.
            FrameLoop::getInstance().on(FrameLoop::Phase::Input).add(this, [&] {
                if (!_awaitingCopy && --framesLeft == 0) killAfter(static_cast<unsigned>(below(3000)));
            });
        }
        Currency::getInstance().onCoinsChanged_Sig.add(
            this, [this](int, int change) { change > 0 ? ledger.atStake += change : ++ledger.purchases; });

        Shopper shopper(game, random());
        for (int errand = 0; errand < 200; ++errand) {
            if (below(8) != 0) {
                shopper.buySomething();
            } else {
                shopper.drive();
                ledger.settled.coins += ledger.atStake;
                ledger.atStake = 0;
            }
            checkLoneCopy(game);
        }
    }

    /// Says on stderr if a copy of the save alone, made a second after a step, differs from what the game has saved,
    /// which the next start finds with the journal beside the save.
    void checkLoneCopy(Harness& game) {
        _awaitingCopy = true;
        game.wait(static_cast<int>(FrameLoop::getInstance().frameRate()));
        _awaitingCopy = false;
        const std::string copy = folder / "lone.db";
        std::filesystem::copy_file(folder / "progress.db", copy, std::filesystem::copy_options::overwrite_existing);
        const auto rows = rowsOf(copy);
        std::set<std::string> names;
        for (const auto& [name, json] : rows) names.insert(name);
        for (const std::string& name : Stores::getInstance().flushedNames()) {
            if (!names.erase(name))
                fmt::print(stderr, "the lone copy lacks the store {}\n", name);
            else if (parseJson(rows.at(name)) != Stores::getInstance().flushedData(name)) {
                fmt::print(stderr, "the lone copy holds an earlier {}\n", name);
            }
        }
        for (const std::string& name : names) fmt::print(stderr, "the lone copy holds the cleared store {}\n", name);
        ++ledger.loneCopies;
    }

    void closeAccount() {
        Harness game(options());
        game.boot();
        audit();
        _exit(game.quit());
    }

    bool _awaitingCopy = false;
    TemporaryFolder folder;
    Ledger& ledger =
        *new (mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger;
};

TEST_P(Killed, WhileBuyingAndPlayingItStartsAgainWithEveryPurchaseWholeOrAbsent) {
    constexpr const char* silence = "^$";
    ASSERT_EXIT(openAccount(), testing::ExitedWithCode(0), silence);
    for (int life = 0; life < killsPerSave; ++life) {
        const int seed = GetParam() * killsPerSave + life;
        ASSERT_EXIT(liveUntilKilled(seed), testing::KilledBySignal(SIGKILL), silence) << "life " << life;
    }
    ASSERT_EXIT(closeAccount(), testing::ExitedWithCode(0), silence);
    EXPECT_GE(ledger.purchases, killsPerSave) << "the kills came too early to prove anything";
    EXPECT_GE(ledger.loneCopies, killsPerSave / 2) << "the kills came too early to check copies of the save";
}

INSTANTIATE_TEST_SUITE_P(Saves, Killed, testing::Range(0, saves));

}  // namespace
}  // namespace trx
