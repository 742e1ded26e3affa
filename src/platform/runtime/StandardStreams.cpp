#include "platform/runtime/StandardStreams.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace trx {

namespace {

/// A handler, not SIG_IGN, so that programs that the game starts (the opener of links) get the default again.
void ignoreBrokenPipe(int /*signal*/) {}

/// Opens `stream` on /dev/null or, where there is none, on a pipe whose other end is closed: reading it gives its end
/// at once, and writing fails.
void openOnNothing(int stream) {
    const bool reading = stream == STDIN_FILENO;
    int opened = open("/dev/null", reading ? O_RDONLY : O_WRONLY);
    if (opened < 0) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) return;
        opened = reading ? ends[0] : ends[1];
        close(reading ? ends[1] : ends[0]);
    }
    if (opened != stream) {
        dup2(opened, stream);
        close(opened);
    }
}

}  // namespace

void keepOutputHarmless() {
    // In order, so that each opening takes the lowest descriptor that is free: the stream's own.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) openOnNothing(stream);
    }
    struct sigaction action = {};
    sigaction(SIGPIPE, nullptr, &action);
    if (action.sa_handler != SIG_DFL) return;  // someone who started the game chose otherwise
    action.sa_handler = &ignoreBrokenPipe;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace trx
