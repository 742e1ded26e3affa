#pragma once

namespace trx {

/// This process's id, which no other running process shares: for names of files that two games may write at once.
long processId();

/// Gives the calling thread a name, by which tools that list a process's threads show it; 15 characters at most.
void nameThisThread(const char* name);

}  // namespace trx
