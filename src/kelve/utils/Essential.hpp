#pragma once

#include <string_view>

namespace trx {

/// Says on stderr that the game cannot do `what`, and has it exit after this frame: saved as usual, but with a failure.
void giveUp(std::string_view what);

/// Runs a step whose failure would leave the player before a picture that never changes again. What it throws ends the
/// game, and goes on to the ErrorEdge.
template <class Function>
void essential(std::string_view what, Function&& step) {
    try {
        step();
    } catch (...) {
        giveUp(what);
        throw;
    }
}

}  // namespace trx
