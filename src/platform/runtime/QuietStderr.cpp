/*
 * Points stderr at /dev/null for the object's lifetime, then restores it from a duplicate. Without
 * a duplicate, stderr is left as it is.
 */
#include "platform/runtime/QuietStderr.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace trx {

QuietStderr::QuietStderr() : _realStderr(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (_realStderr < 0) return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietStderr::~QuietStderr() {
    if (_realStderr < 0) return;
    dup2(_realStderr, STDERR_FILENO);
    close(_realStderr);
}

}  // namespace trx
