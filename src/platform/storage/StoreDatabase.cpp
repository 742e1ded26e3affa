#include "platform/storage/StoreDatabase.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/runtime/Process.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <random>
#include <set>

namespace trx {

namespace {

/// The file is there and readable, but is not a sound database of ours.
class DamagedFile : public IOError {
public:
    using IOError::IOError;
};

/// A sound database, but another program's: it has tables, and none of ours.
class ForeignFile : public DamagedFile {
public:
    using DamagedFile::DamagedFile;
};

/// The journal beside the file was written on other content than the file's.
class ForeignJournal : public IOError {
public:
    using IOError::IOError;
};

constexpr const char* foreignFile = "holds another program's tables and no saved progress";
constexpr std::uintmax_t smallestPage = 512;

// A journal holds pages of the file as its writer changed them, and SQLite lays them over whatever file it finds
// beside it: over a copy put back after a kill, too, which it would then replace with the killed game's state, or
// damage. So each journal's first commit writes into the header's user version the tag of the file that it was
// written on and a new tag, which the file has once the journal is folded into it: a journal with the file's tag, or
// with the file's whole version, is that file's.
constexpr int tagBits = 15;
constexpr std::uint32_t tagMask = (1U << tagBits) - 1;

/// The path of the file that `path` leads to, as SQLite finds it: with each link followed, a dangling one too, for
/// SQLite keeps the journal beside the file that a link leads to, and makes the file there if there is none.
std::string followLinks(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr int mostLinks = 100;  // SQLite's own limit, beyond which it refuses the path
    const fs::path given(path);
    std::deque<fs::path> left(given.begin(), given.end());
    fs::path walked;
    for (int links = 0; !left.empty();) {
        const fs::path step = std::move(left.front());
        left.pop_front();
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            if (walked.has_filename() && walked.filename() != "..") {
                walked = walked.parent_path();
            } else if (!walked.has_root_directory()) {
                walked /= step;  // above a relative path's start; above the root is the root
            }
            continue;
        }
        fs::path next = walked / step;
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(next, error))) {
            walked = std::move(next);
            continue;
        }
        const fs::path target = fs::read_symlink(next, error);
        if (error || ++links > mostLinks) return path;  // which SQLite refuses too
        left.insert(left.begin(), target.begin(), target.end());
        if (target.is_absolute()) walked.clear();
    }
    return walked.empty() ? "." : walked.string();
}

std::string columnText(sqlite3_stmt* statement, int column) {
    if (column >= sqlite3_column_count(statement)) return {};
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

void StoreDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

StoreDatabase::StoreDatabase(std::string path) : _path(followLinks(path)) {
    try {
        open();
    } catch (const InUse&) {
        _connection.reset();  // before the file is opened to ask who holds it, since closing that drops our locks
        refuse();
    }
}

void StoreDatabase::open() {
    // SQLite would call a folder "unable to open" and a pipe or a device a disk error; nothing is set aside, as the
    // player put it there.
    std::error_code error;
    if (const auto status = std::filesystem::status(_path, error); exists(status) && !is_regular_file(status)) {
        const bool folder = is_directory(status);
        throw IOError(fmt::format("cannot use {}: it is {}; move it away, or name another data folder with --data-dir",
                                  _path, folder ? "a folder" : "no regular file"));
    }
    // An empty file is what a game killed while making it leaves: a fresh start, as SQLite takes it. SQLite would take
    // a file cut down to less than a page, which no sound one is, for a new one too.
    if (const auto size = std::filesystem::file_size(_path, error); !error && size > 0 && size < smallestPage) {
        setFileAside();
    }
    try {
        connect();
    } catch (const ForeignJournal&) {
        setJournalAside();
        connect();
    } catch (const ForeignFile&) {
        setFileAside(foreignFile, ".foreign");
        connect();
    } catch (const DamagedFile&) {
        setFileAside();
        connect();
    }
}

void StoreDatabase::refuse() const {
    const auto holder = lockHolder(_path);
    if (holder && holder->isThisProgram) throw InUse(fmt::format("process {} holds {}", holder->id, _path));
    if (holder) {
        const std::string program = holder->program.empty() ? "" : holder->program + ", ";
        throw HeldByAnotherProgram(
            fmt::format("{} is open in another program ({}process {}); close it there, then start the game again",
                        _path, program, holder->id));
    }
    throw HeldByAnotherProgram(
        fmt::format("{} is in use by another program; close it there, then start the game again", _path));
}

void StoreDatabase::connect() {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(_path.c_str(), &connection);
    _connection.reset(connection);
    check(status);
    if (sqlite3_db_readonly(connection, "main")) throw IOError(whyItCannotBeUsed("SQLite opens it for reading only"));

    // Nothing is written, not even on closing, until the file has proved sound.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Set before the journal is first read, so that its index lives in this process's memory, where no other program
    // can cut it short, and so that the lock on the file is kept until the connection closes. POSIX locks belong to
    // the file, not to its name, so a hard link of it is refused too.
    execute("PRAGMA locking_mode = EXCLUSIVE");
    execute("BEGIN EXCLUSIVE");
    execute("COMMIT");
    if (journalIsForeign()) throw ForeignJournal(_path + "-wal is not the journal of " + _path);
    if (!execute("PRAGMA integrity_check(1)").contains("ok")) throw DamagedFile(_path + " is damaged");
    const Rows columns = execute("SELECT name FROM pragma_table_info('stores')");
    if (!columns.empty() && !(columns.contains("name") && columns.contains("json"))) {
        throw DamagedFile(_path + " holds no stores");
    }
    // The tables of damaged rows are made only once they are needed: a file that has them but no stores lost its own.
    if (columns.empty() && !execute("SELECT name FROM sqlite_master WHERE type = 'table' "
                                    "AND name IN ('damaged_stores', 'damaged_values')")
                                .empty()) {
        throw DamagedFile(_path + " has lost its stores");
    }
    // Ours are made together with the file, so tables without them are someone else's, and not written into.
    const Rows others = execute(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' "
        "AND name NOT IN ('stores', 'damaged_stores', 'damaged_values')");
    if (columns.empty() && !others.empty()) throw ForeignFile(fmt::format("{} {}", _path, foreignFile));
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    execute("PRAGMA journal_mode = WAL");
    // A commit stays atomic, and does not hold up its frame for the disk; folding waits for it.
    execute("PRAGMA synchronous = NORMAL");
    execute("PRAGMA wal_autocheckpoint = 0");  // the owner folds
    execute("CREATE TABLE IF NOT EXISTS stores(name TEXT PRIMARY KEY, json TEXT NOT NULL)");
    keepAsideUnknownTables();
    fold();  // what a killed game left in the journal
    _tag = static_cast<std::uint32_t>(std::stoul(execute("PRAGMA user_version").begin()->first)) & tagMask;
    // An older game's index of the journal, of no use to anybody now.
    std::error_code error;
    std::filesystem::remove(_path + "-shm", error);
}

bool StoreDatabase::journalIsForeign() {
    std::error_code error;
    if (std::filesystem::file_size(_path + "-wal", error) == 0 || error) return false;
    const std::uint32_t file = versionInFile();
    const auto journal = static_cast<std::uint32_t>(std::stoul(execute("PRAGMA user_version").begin()->first));
    return journal != file && journal >> 16 != (file & tagMask);
}

std::uint32_t StoreDatabase::versionInFile() const {
    // Through SQLite's own descriptor of the file: closing another, even one opened only to read, would drop every lock
    // that this process holds on the file, while SQLite would go on as if it held them.
    sqlite3_file* file = nullptr;
    check(sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file));
    unsigned char header[64] = {};
    if (!file || !file->pMethods) throw IOError(fmt::format("cannot read {}: it is not open", _path));
    if (const int status = file->pMethods->xRead(file, header, sizeof header, 0); status != SQLITE_IOERR_SHORT_READ) {
        check(status);
    }
    return std::uint32_t{header[60]} << 24 | std::uint32_t{header[61]} << 16 | std::uint32_t{header[62]} << 8 |
           header[63];
}

void StoreDatabase::tagJournal() {
    static std::random_device device;
    std::uint32_t tag = _tag;
    while (tag == _tag || tag == 0) tag = device() & tagMask;
    execute(fmt::format("PRAGMA user_version = {}", _tag << 16 | tag).c_str());
    _tag = tag;
}

void StoreDatabase::fold() {
    execute("PRAGMA wal_checkpoint(TRUNCATE)");
    _journalEmpty = true;
}

void StoreDatabase::keepAsideUnknownTables() {
    // A table of damaged rows of another shape would refuse the next row set aside, and with it every start.
    const std::pair<const char*, std::set<std::string>> ours[] = {{"damaged_stores", {"name", "json"}},
                                                                  {"damaged_values", {"store", "key", "json"}}};
    for (const auto& [table, shape] : ours) {
        const Rows columns = execute("SELECT name FROM pragma_table_info(?)", {table});
        const auto isNamed = [](const auto& column, const std::string& name) { return column.first == name; };
        if (columns.empty() || std::ranges::equal(columns, shape, isNamed)) continue;
        const auto nameOf = [table = table](int number) { return fmt::format("{}_unknown{}", table, number); };
        int number = 1;
        while (!execute("SELECT name FROM sqlite_master WHERE name = ?", {nameOf(number)}).empty()) ++number;
        const std::string aside = nameOf(number);
        execute(fmt::format("ALTER TABLE {} RENAME TO {}", table, aside).c_str());
        printProblem(
            fmt::format("the table {} in {} is not of the game's making; it is kept as {}", table, _path, aside));
    }
}

void StoreDatabase::setFileAside(std::string_view why, std::string_view suffix) {
    namespace fs = std::filesystem;
    _connection.reset();

    std::error_code error;
    std::string aside = _path + std::string(suffix);
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}{}{}", _path, suffix, number);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(_path + suffix, error)) fs::rename(_path + suffix, aside + suffix, error);
        if (error) throw IOError(fmt::format("{} is damaged and cannot be moved: {}", _path, error.message()));
    }
    printProblem(fmt::format("{} {}; it is kept as {}, and progress starts afresh", _path, why, aside));
    addOnce(_setAside, {suffix == ".foreign" ? SetAside::Kind::ForeignFile : SetAside::Kind::DamagedFile, aside});
}

void StoreDatabase::setJournalAside() {
    namespace fs = std::filesystem;
    _connection.reset();

    std::error_code error;
    const std::string journal = _path + "-wal";
    std::string aside = journal + ".stale";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.stale{}", journal, number);
    fs::rename(journal, aside, error);
    if (error) {
        throw IOError(
            fmt::format("{} is not the journal of {} and cannot be moved: {}", journal, _path, error.message()));
    }
    addOnce(_setAside, {SetAside::Kind::StaleJournal, aside});
    printProblem(
        fmt::format("{} was written on other content than that of {}, which was put in place after the "
                    "game that wrote it ended; it is kept as {}, and {} is read as it is",
                    journal, _path, aside, _path));
}

template <class Function>
void StoreDatabase::inTransaction(Function statements) {
    execute("BEGIN IMMEDIATE");
    const std::uint32_t tag = _tag;
    try {
        if (_journalEmpty) tagJournal();
        statements();
        execute("COMMIT");
        _journalEmpty = false;
    } catch (...) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        _tag = tag;
        throw;
    }
}

StoreDatabase::Rows StoreDatabase::readAll() {
    return execute("SELECT name, json FROM stores");
}

void StoreDatabase::write(const Rows& rows, const std::vector<KeptValue>& kept, const Rows& keptStores) {
    inTransaction([&] {
        if (!keptStores.empty()) execute("CREATE TABLE IF NOT EXISTS damaged_stores(name, json)");
        for (const auto& [name, json] : keptStores) execute("INSERT INTO damaged_stores VALUES(?, ?)", {name, json});
        if (!kept.empty()) execute("CREATE TABLE IF NOT EXISTS damaged_values(store, key, json)");
        for (const auto& [store, key, json] : kept) {
            execute("INSERT INTO damaged_values VALUES(?, ?, ?)", {store, key, json});
        }
        for (const auto& [name, json] : rows) {
            if (json.empty()) {
                execute("DELETE FROM stores WHERE name = ?", {name});
            } else {
                execute("INSERT OR REPLACE INTO stores(name, json) VALUES(?, ?)", {name, json});
            }
        }
    });
}

void StoreDatabase::setRowAside(const std::string& name) {
    inTransaction([&] {
        execute("CREATE TABLE IF NOT EXISTS damaged_stores(name, json)");
        execute("INSERT INTO damaged_stores SELECT name, json FROM stores WHERE name = ?", {name});
        execute("DELETE FROM stores WHERE name = ?", {name});
    });
    printProblem(fmt::format("the store \"{}\" in {} is damaged; it is kept in the table damaged_stores", name, _path));
    addOnce(_setAside, {SetAside::Kind::DamagedStores, _path});
}

StoreDatabase::Rows StoreDatabase::execute(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters) {
        check(sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }
    Rows rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows[columnText(statement, 0)] = columnText(statement, 1);
    check(status);
    return rows;
}

void StoreDatabase::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    if ((status & 0xff) == SQLITE_CANTOPEN || (status & 0xff) == SQLITE_READONLY) {
        throw IOError(whyItCannotBeUsed(sqlite3_errmsg(_connection.get())));
    }
    const std::string message = fmt::format("cannot use {}: {}", _path, sqlite3_errmsg(_connection.get()));
    // Our statements are fixed, so a plain SQL error means a header or schema that SQLite cannot follow.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw DamagedFile(message);
    if (status == SQLITE_BUSY || status == SQLITE_LOCKED) throw InUse(message);
    throw IOError(message);
}

std::string StoreDatabase::whyItCannotBeUsed(std::string_view otherwise) const {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string whole = fs::absolute(_path, error).string();
    // SQLite's limit is for the whole path of the file, and leaves room for the names of its journals.
    constexpr std::size_t longestSuffix = sizeof "-journal" - 1;
    const std::size_t longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - longestSuffix;
    if (whole.size() > longest) {
        return fmt::format(
            "cannot use {}: its path is {} characters long, and SQLite takes at most {}; name a data folder with a "
            "shorter path with --data-dir",
            whole, whole.size(), longest);
    }
    const fs::path folder = fs::path(_path).has_parent_path() ? fs::path(_path).parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error)) {
        return fmt::format(
            "cannot use {}: the folder {} does not exist; make it, or put the save itself in the data "
            "folder",
            _path, folder.string());
    }
    if (fs::exists(_path, error) && !mayRead(_path)) {
        return fmt::format(
            "cannot read {}; let the game read and write it, or name another data folder with "
            "--data-dir",
            _path);
    }
    if (fs::exists(_path, error) && !mayWrite(_path)) {
        return fmt::format("cannot write to {}; let the game write to it, or name another data folder with --data-dir",
                           _path);
    }
    if (!mayWrite(folder.string())) {
        return fmt::format(
            "cannot use {}: its folder {} cannot be written to, and the game keeps its journal there; "
            "let the game write to it, or name another data folder with --data-dir",
            _path, folder.string());
    }
    return fmt::format("cannot use {}: {}", _path, otherwise);
}

}  // namespace trx
