#include "platform/runtime/QuietOutput.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace trx {

QuietOutput::QuietOutput(int stream) : _stream(stream), _real(fcntl(stream, F_DUPFD_CLOEXEC, 0)) {
    if (_real < 0) return;
    std::fflush(nullptr);  // what was written before goes out
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, _stream);
        close(nowhere);
    }
}

QuietOutput::~QuietOutput() {
    if (_real < 0) return;
    std::fflush(nullptr);  // what was written meanwhile is discarded with it
    dup2(_real, _stream);
    close(_real);
}

QuietStdout::QuietStdout() : QuietOutput(STDOUT_FILENO) {}

QuietStderr::QuietStderr() : QuietOutput(STDERR_FILENO) {}

}  // namespace trx
