/*
 * Runs a shell command as a child process, which is polled without blocking and ended by the
 * destructor.
 */
#include "play/desktop/ChildProcess.hpp"

#include "platform/core/Errors.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace trx {

ChildProcess::ChildProcess(const std::string& command) : _id(fork()) {
    if (_id < 0) throw IOError("cannot start " + command);
    if (_id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(127);
}

ChildProcess::~ChildProcess() {
    signal(SIGTERM);  // a display server then removes its socket
    for (int tenths = 0; !exitCode(); ++tenths) {
        // A hundred waits of 0.1 seconds give it 10 seconds to end by itself.
        if (tenths == 100) signal(SIGKILL);
        usleep(100'000);
    }
}

void ChildProcess::signal(int number) {
    // Once reaped, the id may belong to another process, so it is no longer signalled.
    if (!exitCode()) kill(_id, number);
}

std::optional<int> ChildProcess::exitCode() {
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        // SIGTERM, for example, gives -15.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return _exitCode;
}

}  // namespace trx
