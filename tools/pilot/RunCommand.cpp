/*
 * Plays a script from a file or from standard input, line by line against one game, and stops at
 * the first line that fails.
 */
#include "pilot/Commands.hpp"
#include "pilot/Script.hpp"
#include "platform/runtime/AppFolder.hpp"

#include <fmt/core.h>

#include <iostream>
#include <sstream>

namespace trx {

int runCommand(Arguments& arguments) {
    const std::string path = arguments.word("SCRIPT");
    const auto options = arguments.harnessOptions();
    if (!options) return EXIT_SUCCESS;

    std::istringstream file(path == "-" ? std::string() : readFile(path));
    std::istream& script = path == "-" ? std::cin : file;
    Harness game(*options);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            playScriptLine(game, line);
        } catch (const std::exception& error) {
            // The count starts at 1 and takes in blank lines and comments, so the number is the
            // one an editor shows.
            throw HarnessFailure(fmt::format("line {}: {}", number, error.what()));
        }
        std::fflush(stdout);  // for a program that reads each answer before it writes the next line
    }
    return game.quit();
}

}  // namespace trx
