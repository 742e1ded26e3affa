#pragma once

namespace trx {

/// Keeps the game's output from ending it, before anything is written or opened. A write to a pipe whose reader has
/// gone fails instead of killing the process, and a standard stream that was closed before the start is opened on
/// nothing, so that no file that the game opens later takes its place and receives its messages.
void keepOutputHarmless();

}  // namespace trx
