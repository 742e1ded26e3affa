#include "platform/runtime/DataFolder.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Strings.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace trx {

namespace {
std::string usualFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fmt::format("{}/trundlax", data);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/trundlax", home);
    throw IOError("there is no home folder to keep progress in; name a folder with --data-dir");
}
}  // namespace

DataFolder::DataFolder(const std::string& path) : _path(path.empty() ? usualFolder() : path) {
    // Each step says what failed, since the system's reason alone can mislead: a file made in /proc is "no such file".
    const auto unusable = [&](std::string_view what) {
        return IOError(fmt::format("cannot keep progress in the data folder {}: {}; name another one with --data-dir",
                                   _path, what));
    };
    const auto failed = [&](std::string_view what, const std::error_code& reason) {
        return unusable(fmt::format("{} ({})", what, lowered(reason.message())));
    };
    const auto systemReason = [](int code) { return std::error_code(code, std::system_category()); };

    std::error_code error;
    if (std::filesystem::exists(_path, error) && !std::filesystem::is_directory(_path, error))
        throw unusable("it is not a folder");
    std::filesystem::create_directories(_path, error);
    if (error) throw failed("it cannot be made", error);
    if (access(_path.c_str(), W_OK) != 0) throw failed("it cannot be written to", systemReason(errno));

    // The system drops the lock with the process, so a killed game leaves nothing to clear away. It guards the folder's
    // other files, and the save until its database is opened; the save itself is held by a lock on its own file
    // (StoreDatabase), which a deleted lock file or a hard link of the save does not get round.
    _lockFile = open((_path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFile < 0) throw failed("its file lock cannot be opened", systemReason(errno));
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(_lockFile);
        if (reason != EWOULDBLOCK) throw failed("it cannot be locked", systemReason(reason));
        throw IOError(fmt::format("the game is already running on the data folder {}", _path));
    }
}

DataFolder::~DataFolder() {
    close(_lockFile);
}

}  // namespace trx
