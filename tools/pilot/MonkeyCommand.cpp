/*
 * Lets a seeded monkey play the game for a number of frames, then prints one JSON object with the
 * frames played, those driven and how often each thing was reached.
 */
#include "harness/Monkey.hpp"
#include "pilot/Commands.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace trx {

int monkeyCommand(Arguments& arguments) {
    const int frames = arguments.countOption("--frames", 20000);
    const bool rich = arguments.flag("--rich");
    const auto options = arguments.harnessOptions();
    // Without options there is nothing to play, which counts as success.
    if (!options) return EXIT_SUCCESS;

    Harness game(*options);
    Monkey monkey(game, options->seed);
    if (rich) monkey.startRich();
    monkey.play(frames);

    fmt::print("{{\"frames\":{},\"driven\":{}", monkey.frames(), monkey.framesDriven());
    for (const auto& [what, times] : monkey.reached()) fmt::print(",\"{}\":{}", what, times);
    fmt::print("}}\n");
    return game.quit();
}

}  // namespace trx
