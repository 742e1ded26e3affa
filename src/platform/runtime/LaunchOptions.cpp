/*
 * Turns the command line into LaunchOptions, with CLI11 doing the parsing. Flags that need a check
 * of their own are first taken as text and converted after the parse, so the errors found here and
 * those of CLI11 both reach the caller as an ArgumentError. An answered --help or --version gives
 * an empty result instead.
 */
#include "platform/runtime/LaunchOptions.hpp"

#include "platform/core/Errors.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace trx {

namespace {

constexpr int shortestSide = 120;
constexpr int longestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The whole text must be digits: "720p" stops short of the end. An empty or overflowing number
    // leaves side at 0, which fails the lower bound.
    if (std::from_chars(text.data(), end, side).ptr != end || side < shortestSide || side > longestSide) return {};
    return side;
}

PixelSize parseSize(std::string_view text) {
    // Splits at the first x, so "1280x720x2" leaves "720x2" as the height, which parseSide
    // refuses.
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw ArgumentError(fmt::format("--window: \"{}\" is not a size such as 1280x720, with sides from {} to {}", text,
                                    shortestSide, longestSide));
}

}  // namespace

std::optional<LaunchOptions> parseLaunchOptions(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    std::string size = fmt::format("{}x{}", options.window.width, options.window.height);
    std::string services = "none";

    CLI::App app("Trundlax: pick a track, a vehicle and a driver, and drive over endless hills.", "trundlax");
    // Comes before the options are added, since each copies these defaults when it is made. A flag
    // given twice then counts with its last value.
    app.option_defaults()->take_last();
    app.set_version_flag("--version", "trundlax " TRUNDLAX_VERSION, "Print the version and exit");
    app.add_option("--window", size, "The window's size in pixels (default " + size + ")")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--data-dir", options.dataDir, "Where progress is kept (default $XDG_DATA_HOME/trundlax)")
        ->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "A JSON file of ids, links and partner apps")->type_name("FILE");
    app.add_option("--services", services, "Adverts and sharing: none (default), or local demos")
        ->type_name("none|demo");

    try {
        // CLI11 expects a vector of arguments in reverse order.
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::Success& answer) {
        // Success is itself a ParseError, so it has to be caught first; exit() prints the answer.
        app.exit(answer);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw ArgumentError(fmt::format("{} (see --help)", error.what()));
    }

    // An empty path would quietly mean the default: a script whose folder is unset would play on the player's progress.
    for (const auto& [flag, path] :
         {std::pair{"--data-dir", &options.dataDir}, {"--settings", &options.settingsFile}}) {
        // count() tells a flag given with an empty path from one left out, whose path may be empty
        // too.
        if (app.count(flag) > 0 && path->empty())
            throw ArgumentError(fmt::format("{}: an empty path names nothing", flag));
    }
    options.window = parseSize(size);
    if (services != "none" && services != "demo") {
        throw ArgumentError(fmt::format("--services: \"{}\" is neither none nor demo", services));
    }
    options.services = services == "demo" ? ServiceMode::Demo : ServiceMode::None;
    return options;
}

}  // namespace trx
