/*
 * Parses the command line, opens the runtime and the stores, starts the game and turns the outcome
 * into an exit code.
 */
#include "game/startGame.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/StandardStreams.hpp"
#include "platform/runtime/Window.hpp"
#include "platform/storage/Stores.hpp"

#include <cstdlib>

namespace trx {
namespace {

int play(const LaunchOptions& options) {
    try {
        // The stores need the runtime's data folder, so it comes first. It is already destroyed
        // when the handler below runs, which therefore works from `options` alone.
        Runtime runtime(options);
        Stores::getInstance().open(runtime.dataFolder());
        startGame();
        return runtime.run();
    } catch (const std::exception& error) {
        printProblem(error.what());
        showStartProblem(error.what(), options);
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace trx

int main(int argc, char** argv) {
    trx::keepOutputHarmless();
    try {
        // Skips the program's name. An empty result means there is nothing to play, and counts as
        // success.
        const auto options = trx::parseLaunchOptions({argv + 1, argv + argc});
        return options ? trx::play(*options) : EXIT_SUCCESS;
    } catch (const trx::ArgumentError& error) {
        trx::printProblem(error.what());
        return trx::usageExitCode;
    }
}
