#pragma once

#include <optional>
#include <string>

namespace trx {

/// This process's id, which no other running process shares: for names of files that two games may write at once.
long processId();

/// Another process that holds a lock on a file.
struct LockHolder {
    long id = 0;
    /// The name of its program, empty where the system does not tell it.
    std::string program;
    /// Whether it runs this same program: another copy of the game.
    bool isThisProgram = false;
};

/// The other process whose lock on the file keeps this one from locking it whole, if there is one and the system says
/// which. Opens the file for a moment, and closing it drops every lock that this process holds on the file: call it
/// only while there are none.
std::optional<LockHolder> lockHolder(const std::string& path);

/// Whether this process may read, or write, the file or folder: false for one that does not exist.
bool mayRead(const std::string& path);
bool mayWrite(const std::string& path);

/// Gives the calling thread a name, by which tools that list a process's threads show it; 15 characters at most.
void nameThisThread(const char* name);

}  // namespace trx
