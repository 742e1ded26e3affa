#include "platform/runtime/DataFolder.hpp"

#include "platform/core/Errors.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace trx {

namespace {
std::string usualFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fmt::format("{}/trundlax", data);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/trundlax", home);
    throw IOError("there is no home folder to keep progress in; name a folder with --data-dir");
}
}  // namespace

DataFolder::DataFolder(const std::string& path) : _path(path.empty() ? usualFolder() : path) {
    const auto unusable = [&](std::string_view reason) {
        return IOError(fmt::format("cannot write to the data folder {}: {}", _path, reason));
    };
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) throw unusable(error.message());
    if (access(_path.c_str(), W_OK) != 0) throw unusable(std::strerror(errno));

    // The system drops the lock with the process, so a killed game leaves nothing to clear away.
    _lockFile = open((_path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFile < 0) throw unusable(std::strerror(errno));
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(_lockFile);
        if (reason != EWOULDBLOCK) throw unusable(std::strerror(reason));
        throw IOError(fmt::format("the game is already running on the data folder {}", _path));
    }
}

DataFolder::~DataFolder() {
    close(_lockFile);
}

}  // namespace trx
