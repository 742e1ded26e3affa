/*
 * Reads the command line and runs one of three commands: a full bake, a contact sheet, or a PNG
 * for each chosen picture. The commands fill the same Options, which works because at most one is
 * accepted per call. run parses first, then installs the fonts, then starts the command. The exit
 * code is 0 for success or help, 2 for a wrong command line and 1 for a std::exception that
 * reaches main.
 */
#include "Bakery.hpp"
#include "ContactSheet.hpp"
#include "Fonts.hpp"
#include "Parallel.hpp"
#include "Renderer.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace bake {
namespace {

struct Options {
    std::string fonts;
    std::string cache = "build/bake-cache";
    std::string pictures;
    std::string output;
    std::vector<std::string> sources;
    std::string background = "#6ccfff";
    double scale = 1;
};

CLI::App* addCommand(CLI::App& app, Options& options, const std::string& name, const std::string& description) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("output", options.output, "Where the result goes")->required();
    // A folder given on the command line wins over the environment variable; one of the two must
    // be there.
    command->add_option("--fonts", options.fonts, "Folder of .woff files")->envname("TRUNDLAX_FONT_DIR")->required();
    command->add_option("--default-cache", options.cache, "Cache folder, unless TRUNDLAX_BAKE_CACHE names one");
    command->add_option("--pictures", options.pictures, "Root of the sources, where the palette lies");
    return command;
}

/// CLI11's own PositiveNumber names the largest double in its complaint.
const CLI::Validator positiveNumber(
    [](std::string& text) {
        // CLI11 takes an empty string as a pass and any other as the complaint, so 0, -1 and abc
        // all fail here.
        double value = 0;
        return CLI::detail::lexical_cast(text, value) && value > 0
                   ? std::string()
                   : fmt::format("\"{}\" is not a positive number", text);
    },
    "POSITIVE");

CLI::App* addPreview(CLI::App& app, Options& options, const std::string& name, const std::string& description) {
    CLI::App* command = addCommand(app, options, name, description);
    command->add_option("sources", options.sources, "SVG files or folders")->required()->check(CLI::ExistingPath);
    command->add_option("--scale", options.scale, "Pixels per point")->check(positiveNumber);
    return command;
}

std::vector<Picture> chosenPictures(const Options& options) {
    // Without --pictures the first source alone decides the root, and its palette then serves the
    // other sources too. front() is valid because `sources` is a required option.
    const Library library(Library::findRoot(options.pictures.empty() ? options.sources.front() : options.pictures));
    std::vector<Picture> pictures;
    for (const std::string& source : options.sources) {
        std::ranges::move(library.pictures(source), std::back_inserter(pictures));
    }
    return pictures;
}

void writeSheet(const Options& options) {
    const Bitmap sheet = contactSheet(chosenPictures(options), options.scale, options.background);
    writeFile(options.output, sheet.toPng(Bitmap::Alpha::straight));
}

void writeSingles(const Options& options) {
    const std::vector<Picture> pictures = chosenPictures(options);
    // The list is complete before the threads start; each job only reads it and writes the file
    // named after its own picture.
    inParallel(pictures.size(), [&](size_t i) {
        writeFile(fs::path(options.output) / (pictures[i].name + ".png"),
                  render(pictures[i], options.scale).toPng(Bitmap::Alpha::straight));
    });
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("Turns the SVG sources into the game's textures.");
    app.require_subcommand(0, 1);  // none is told below, where an unknown word is not taken for a missing command
    CLI::App* build = addCommand(app, options, "build", "Bake every picture into an asset folder");
    build->get_option("--pictures")->required();
    CLI::App* sheet = addPreview(app, options, "sheet", "Render a labelled contact sheet");
    sheet->add_option("--background", options.background, "Any SVG colour");
    CLI::App* singles = addPreview(app, options, "render", "Render each picture to a PNG of its own");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // A call for help arrives as an exception too. Success derives from ParseError and so has
        // to be caught before it.
        return app.exit(answer);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "bake: {} (see --help)\n", error.what());
        return 2;
    }
    if (app.get_subcommands().empty()) {
        fmt::print(stderr, "bake: a command is missing (see --help)\n");
        return 2;
    }

    const char* sharedCache = std::getenv("TRUNDLAX_BAKE_CACHE");
    // The environment variable wins over --default-cache, and an empty one counts as unset.
    const Cache cache(sharedCache && *sharedCache ? sharedCache : options.cache);
    const std::string fontFingerprint = installFonts(options.fonts, cache);
    // An App tests true once its command was parsed. Here --pictures is the root itself, without
    // the upward search that the previews make.
    if (*build) Bakery(cache, fontFingerprint, options.output).bake(Library(options.pictures));
    if (*sheet) writeSheet(options);
    if (*singles) writeSingles(options);
    return 0;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    try {
        return bake::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
