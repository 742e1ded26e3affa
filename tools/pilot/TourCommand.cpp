/*
 * Takes the pictures of the tour: each wanted stop plays a game of its own and saves a PNG in the
 * folder, with one JSON line per picture on standard output. A stop that fails is reported on
 * standard error and the tour goes on, but the exit code then tells of the failure.
 */
#include "pilot/Commands.hpp"
#include "pilot/TourStops.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/ValueJson.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace trx {

int tourCommand(Arguments& arguments) {
    const auto language = arguments.option("--language");
    const std::vector<std::string> wanted = split(arguments.option("--only").value_or(""), ',');
    const std::filesystem::path folder = arguments.word("DIR");
    auto options = arguments.harnessOptions();
    if (!options) return EXIT_SUCCESS;

    std::vector<TourStop> stops = tourStops();
    std::erase_if(stops, [&](const TourStop& stop) {
        // A stop stays if its name begins with one of the wanted texts: "buy" keeps buy-track and
        // buy-vehicle alike.
        return std::ranges::none_of(wanted, [&](const std::string& start) { return stop.name.starts_with(start); });
    });
    if (stops.empty()) throw ArgumentError("--only matches no stop of the tour");

    std::filesystem::create_directories(folder);
    int exitCode = EXIT_SUCCESS;
    for (const TourStop& stop : stops) {
        const std::string file = folder / (stop.name + ".png");
        try {
            stop.visit(*options, language).savePng(file);
            fmt::print("{}\n", toJson(Value::map({{"stop", stop.name}, {"file", file}})));
        } catch (const std::exception& error) {
            fmt::print(stderr, "pilot: stop {}: {}\n", stop.name, error.what());
            exitCode = EXIT_FAILURE;
        }
    }
    return exitCode;
}

}  // namespace trx
