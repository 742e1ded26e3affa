#include "platform/runtime/Process.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <pthread.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace trx {

namespace {

/// The file that a process runs, without the mark that the system adds once that file has been replaced.
std::string programFile(const std::string& process) {
    std::error_code error;
    std::string file = std::filesystem::read_symlink(fmt::format("/proc/{}/exe", process), error).string();
    if (constexpr std::string_view replaced = " (deleted)"; file.ends_with(replaced))
        file.resize(file.size() - replaced.size());
    return file;
}

/// The short name that the system keeps for every process, readable by all users, which its program file is not.
std::string shortName(const std::string& process) {
    std::string name;
    std::getline(std::ifstream(fmt::format("/proc/{}/comm", process)), name);
    return name;
}

}  // namespace

long processId() {
    return static_cast<long>(getpid());
}

std::optional<LockHolder> lockHolder(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) return {};
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;  // from the first byte to the last, and beyond
    const bool asked = fcntl(file, F_GETLK, &lock) == 0;
    close(file);
    // A lock of an open file description, as opposed to a process, gives no process (-1).
    if (!asked || lock.l_type == F_UNLCK || lock.l_pid <= 0) return {};

    LockHolder holder{lock.l_pid};
    const std::string id = std::to_string(lock.l_pid);
    const std::string theirs = programFile(id);
    const std::string ours = programFile("self");
    if (!theirs.empty() && !ours.empty()) {
        holder.program = std::filesystem::path(theirs).filename().string();
        // A copy built or installed elsewhere is the game too.
        holder.isThisProgram = holder.program == std::filesystem::path(ours).filename().string();
    } else {
        holder.program = shortName(id);
        holder.isThisProgram = !holder.program.empty() && holder.program == shortName("self");
    }
    return holder;
}

bool mayRead(const std::string& path) {
    return access(path.c_str(), R_OK) == 0;
}

bool mayWrite(const std::string& path) {
    return access(path.c_str(), W_OK) == 0;
}

void nameThisThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

}  // namespace trx
