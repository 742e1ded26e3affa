/*
 * Turns the command line into one call of a command and its result into the process exit code. A
 * single table feeds both the help text and the lookup, so a new row shows up in both. Errors
 * travel as exceptions to main, which prints them to stderr.
 */
#include "pilot/Commands.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace trx {
namespace {

struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    // Receives the same Arguments object that dispatch has already read from; its return value
    // becomes the exit code.
    int (*run)(Arguments&);
};

constexpr Command commands[] = {
    {"run", "SCRIPT", "plays a script, or stdin for -; see docs/pilot.md", runCommand},
    {"ground", "TRACK END_X", "prints a track's outline, x and y a line", groundCommand},
    {"drive", "VEHICLE TRACK|flat [--driver careful|gas] [--upgrades max] [--frames N] [--fps 60|40|30]",
     "drives a vehicle with endless fuel and prints its figures; see docs/physics.md", driveCommand},
    {"monkey", "[--frames N] [--rich]", "plays at random, and fails on any error or when the game stops answering",
     monkeyCommand},
    {"bench", "", "prints the performance figures", benchCommand},
    {"tour", "DIR [--language ID] [--only NAME,...]", "saves a picture of every screen, window, track and vehicle",
     tourCommand},
};

void printUsage() {
    fmt::print("Runs the real game off screen, on a virtual clock.\n\n");
    for (const Command& command : commands)
        fmt::print("  pilot {} {}\n      {}\n", command.name, command.usage, command.summary);
    fmt::print("\nAlso: --seed N, --draw (draw every frame, not only the pictures), and the game's own flags.\n");
}

int dispatch(Arguments arguments) {
    // Tested before the command word is asked for, so help needs no command.
    if (arguments.flag("--help")) {
        printUsage();
        return EXIT_SUCCESS;
    }
    const std::string name = arguments.word("a command (see --help)");
    for (const Command& command : commands) {
        // Names must match in full: "mon" does not select monkey.
        if (command.name == name) return command.run(arguments);
    }
    throw ArgumentError(fmt::format("\"{}\" is not a command (see --help)", name));
}

}  // namespace
}  // namespace trx

int main(int argc, char** argv) {
    try {
        return trx::dispatch(trx::Arguments({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "pilot: {}\n", error.what());
        // Tells a mistyped call from a failed run: "pilot foo" ends with usageExitCode, other
        // standard exceptions with EXIT_FAILURE.
        return dynamic_cast<const trx::ArgumentError*>(&error) ? trx::usageExitCode : EXIT_FAILURE;
    }
}
