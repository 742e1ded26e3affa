#pragma once

#include "platform/core/Errors.hpp"
#include "platform/storage/SetAside.hpp"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace trx {

/// The SQLite file behind the stores: one row of JSON text per store. Failures are IOErrors that name the file.
/// The connection holds a lock on the file itself for its whole life, which no other connection gets round, in this
/// process or another, under this name or any other, and keeps its journal's index in its own memory. A path that
/// leads through links stands for the file that they lead to, where SQLite keeps the journal: that file's path is the
/// one checked, set aside and named.
class StoreDatabase {
public:
    /// Another copy of the game holds the file. The message names the process.
    class InUse : public IOError {
    public:
        using IOError::IOError;
    };

    /// Another program holds the file, or one that the system does not name. The message says so, and what to do.
    class HeldByAnotherProgram : public InUse {
    public:
        using InUse::InUse;
    };

    /// JSON text by store name.
    using Rows = std::map<std::string, std::string>;

    /// Opens or creates the file. A damaged one is kept under another name, reported, and replaced by an empty one.
    /// A journal left beside a file that was put in place after the journal's writer ended is set aside too.
    /// Throws InUse while another connection holds the file, and an IOError that says what to do where it cannot be
    /// opened or written.
    explicit StoreDatabase(std::string path);

    /// A value that a store's owner could not use, as JSON text.
    struct KeptValue {
        std::string store;
        std::string key;
        std::string json;
    };

    Rows readAll();
    /// Writes all of the rows or none. An empty text deletes its row. The kept values go to the table
    /// `damaged_values`, and the kept stores to `damaged_stores`, in the same transaction.
    void write(const Rows& rows, const std::vector<KeptValue>& kept = {}, const Rows& keptStores = {});
    /// Moves a row that cannot be understood to the table `damaged_stores`, and reports it.
    void setRowAside(const std::string& name);
    /// Copies what has been written into the file itself, and empties the journal, so that the file alone holds it.
    void fold();

    const std::string& path() const { return _path; }
    /// What has been kept aside since the last call: the file under another name, or rows in `damaged_stores`.
    std::vector<SetAside> takeSetAside() { return std::exchange(_setAside, {}); }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void open();
    void connect();
    /// Says who holds the file, once this connection has been closed.
    [[noreturn]] void refuse() const;
    /// The user version in the header of the file itself, whatever the journal says.
    std::uint32_t versionInFile() const;
    /// Why SQLite cannot open or write the file, and what to do, as far as this process can tell; else `otherwise`.
    std::string whyItCannotBeUsed(std::string_view otherwise) const;
    /// Whether the journal beside the file was written on another file's content.
    bool journalIsForeign();
    /// Takes the commit that begins a new journal, and the file at the journal's next folding, a new tag.
    void tagJournal();
    /// Renames a table of damaged rows that has not the shape the game makes it with, and says so.
    void keepAsideUnknownTables();
    /// Renames the file and its journals to the first free name of the path and `suffix`, with a number after the
    /// first, so that a fresh one can be made. `why` follows the path on stderr.
    void setFileAside(std::string_view why = "is damaged", std::string_view suffix = ".damaged");
    /// Renames the journal to the first free name of its path and ".stale", with a number after the first.
    void setJournalAside();
    /// Runs one statement; returns the first two columns of its result.
    Rows execute(const char* sql, std::initializer_list<std::string_view> parameters = {});
    template <class Function>
    void inTransaction(Function statements);
    void check(int status) const;

    std::string _path;
    std::unique_ptr<sqlite3, Close> _connection;
    /// The file's tag, and whether the journal is empty, so that the next commit begins it with a new tag.
    std::uint32_t _tag = 0;
    bool _journalEmpty = false;
    std::vector<SetAside> _setAside;
};

}  // namespace trx
