/*
 * Marks running work with a file under an exclusive flock, which the kernel drops when the process
 * ends. isLeftOver() probes that lock from outside.
 */
#include "platform/runtime/LiveMark.hpp"

#include "platform/core/Errors.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace trx {

LiveMark::LiveMark(std::string path)
    : _path(std::move(path)), _file(open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644)) {
    if (_file < 0 || flock(_file, LOCK_EX | LOCK_NB) != 0) {
        // Read before close() and unlink(), which may overwrite errno.
        const std::string why = std::strerror(errno);
        if (_file >= 0) close(_file), unlink(_path.c_str());
        throw IOError("cannot mark " + _path + ": " + why);
    }
}

LiveMark::~LiveMark() {
    unlink(_path.c_str());  // before the lock ends, so that nobody takes the file for a left-over mark meanwhile
    close(_file);
}

bool LiveMark::isLeftOver(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (file < 0) return errno != ENOENT;
    // A shared lock cannot be had beside the mark's exclusive one, so EWOULDBLOCK means a living
    // holder. Closing the file gives up the probe's own lock.
    const bool held = flock(file, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(file);
    return !held;
}

}  // namespace trx
