/*
 * Replaces the write call in the table of SQLite's default VFS by one that fails with ENOSPC, and
 * puts the former call back on destruction.
 */
#include "harness/support/FullDisk.hpp"

#include "platform/core/Errors.hpp"

#include <sqlite3.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace trx {

namespace {

constexpr const char* writeCall = "pwrite64";

sqlite3_syscall_ptr swap(sqlite3_syscall_ptr call) {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    const sqlite3_syscall_ptr before = files->xGetSystemCall(files, writeCall);
    if (!before || files->xSetSystemCall(files, writeCall, call) != SQLITE_OK) {
        throw StateError("SQLite's writes cannot be made to fail");
    }
    return before;
}

}  // namespace

FullDisk::FullDisk() : _usualWrite(nullptr) {
    // Fails as pwrite does, with -1 and errno. The plus turns the lambda into a plain function
    // pointer, which the cast below needs.
    const auto fail = +[](int, const void*, std::size_t, off64_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    _usualWrite = swap(reinterpret_cast<sqlite3_syscall_ptr>(fail));
}

FullDisk::~FullDisk() {
    swap(_usualWrite);
}

}  // namespace trx
