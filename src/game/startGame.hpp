#pragma once

namespace trx {

/// Brings the game up on the running Runtime, whose stores are open. The executable and the harness both start here;
/// all else follows from the frames.
void startGame();

}  // namespace trx
