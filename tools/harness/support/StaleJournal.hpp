#pragma once

#include <string>

namespace trx {

/// Leaves beside the saved progress `file`, which no game holds, a journal of another content of it: what a game
/// killed before a backup was put back leaves. The next game keeps it aside as `file` + "-wal.stale".
void leaveStaleJournal(const std::string& file);

}  // namespace trx
