#include "harness/support/StaleJournal.hpp"

#include "platform/core/Errors.hpp"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

namespace trx {

void leaveStaleJournal(const std::string& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    if (status != SQLITE_OK) throw IOError("cannot open " + file + ": " + sqlite3_errstr(status));
    // Closing would fold the journal into the file.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    int version = 0;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(opened, "PRAGMA user_version", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);

    // The game tags each journal with the tag of the content that it was written on, in the low bits of the file's
    // version; one tag further on is another content's.
    constexpr int tagMask = (1 << 15) - 1;
    const int other = ((version & tagMask) + 1) & tagMask;
    const std::string sql =
        "PRAGMA journal_mode = WAL; PRAGMA user_version = " + std::to_string(other << 16 | ((other + 1) & tagMask)) +
        ";";
    char* error = nullptr;
    if (sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown";
        sqlite3_free(error);
        throw IOError("cannot write a journal beside " + file + ": " + why);
    }
    if (std::filesystem::file_size(file + "-wal") == 0) throw IOError("no journal beside " + file);
}

}  // namespace trx
