/*
 * Starts the game by asking for the DelayForResolution singleton.
 */
#include "game/startGame.hpp"

#include "game/DelayForResolution.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

void startGame() {
    singleton<DelayForResolution>();
}

}  // namespace trx
