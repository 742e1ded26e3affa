/*
 * Turns SVG sources into finished, self-contained pictures. The constructor reads the palette and
 * indexes the variants by name without density, which lets place look up a picture that another
 * one shows. finish expands includes and variables, then replaces each <image> through place,
 * which calls finish again for the picture placed. Malformed text is reported as
 * std::invalid_argument and gets its file name in blaming.
 */
#include "Library.hpp"

#include "BakeError.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <regex>

namespace bake {
namespace {

constexpr auto paletteFile = "palette.css";
constexpr std::string_view pictureScheme = "picture:";
// Loops are found by depth alone, for includes and for placed pictures: levels 0 to 8 pass and the
// ninth step down fails.
constexpr int maxNesting = 8;

markup::Attributes readPalette(const fs::path& file) {
    // "--red: #FF0000;" gives the key "red" without its dashes. The closing semicolon is required,
    // even after the last declaration.
    static const std::regex declaration(R"(--([\w-]+)\s*:\s*([^;]+);)");
    const std::string text = readFile(file);
    markup::Attributes palette;
    for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match) {
        const bool isNew = palette.emplace(match->str(1), match->str(2)).second;
        if (!isNew) throw BakeError(file, "--" + match->str(1) + " is defined twice");
    }
    return palette;
}

std::vector<fs::path> findSources(const fs::path& fileOrFolder) {
    if (!fs::is_directory(fileOrFolder)) return {fileOrFolder};
    std::vector<fs::path> sources;
    for (fs::recursive_directory_iterator entry(fileOrFolder), end; entry != end; ++entry) {
        // Files under "parts" are fragments for <?include?>, not pictures, so the walk does not
        // enter such a folder.
        if (entry->path().filename() == "parts") entry.disable_recursion_pending();
        if (entry->path().extension() == ".svg") sources.push_back(entry->path());
    }
    // Directory order may vary. Sorting fixes the order of an atlas's frames and which of two
    // clashing names counts as the first.
    std::ranges::sort(sources);
    return sources;
}

double readLength(markup::Attributes& attributes, const std::string& name) {
    const std::string& text = attributes[name];
    double length = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), length).ptr;
    // The whole text must be a number, so "10px" fails at the "p". A missing attribute is an empty
    // text, leaves the length at 0 and fails too, and the negated comparison also catches NaN.
    if (end != text.data() + text.size() || !(length > 0)) {
        throw std::invalid_argument("<svg> needs a " + name + " in points");
    }
    return length;
}

/// Runs `work`, turning a complaint about malformed text into an error that names the file.
template <class Work>
auto blaming(const fs::path& file, Work work) {
    // A BakeError is no std::invalid_argument and passes through, so with nested files the
    // innermost one stays in the message.
    try {
        return work();
    } catch (const std::invalid_argument& problem) {
        throw BakeError(file, problem.what());
    }
}

}  // namespace

namespace {

/// "FSR_1p5_coin" is drawn at 1.5 pixels per point, "FSR_3_title" at 3; the scale's point is written "p".
constexpr std::string_view densePrefix = "FSR_";

// The defaults stand for a name without a density: one pixel per point and nothing to cut off.
struct Density {
    double pixelsPerPoint = 1;
    std::size_t prefixLength = 0;
};

Density densityOf(const std::string& pictureName) {
    if (!pictureName.starts_with(densePrefix)) return {};
    // In "FSR_1p5_coin" the next underscore is at 7, so the scale is "1p5", read as 1.5, and 8
    // characters are prefix, leaving "coin".
    const std::size_t end = pictureName.find('_', densePrefix.size());
    if (end == std::string::npos) return {};
    std::string scale = pictureName.substr(densePrefix.size(), end - densePrefix.size());
    std::ranges::replace(scale, 'p', '.');
    double value = 0;
    const auto [rest, problem] = std::from_chars(scale.data(), scale.data() + scale.size(), value);
    // What is no positive number makes the prefix an ordinary part of the name: "FSR_x_odd" keeps
    // its full name and density 1.
    if (problem != std::errc{} || rest != scale.data() + scale.size() || !(value > 0)) return {};
    return {value, end + 1};
}

}  // namespace

// Two variants may share an asset name only when they are one drawing at two densities: same
// source, same variables, different full names. The same name given twice is therefore still a
// duplicate.
bool Library::sameAtAnotherDensity(const Variant& known, const Variant& variant) {
    const auto withoutName = [](markup::Attributes variables) {
        variables.erase("name");
        return variables;
    };
    return known.source == variant.source && known.name != variant.name &&
           withoutName(known.variables) == withoutName(variant.variables);
}

std::string assetName(const std::string& pictureName) {
    return pictureName.substr(densityOf(pictureName).prefixLength);
}

double pixelsPerPoint(const std::string& pictureName) {
    return densityOf(pictureName).pixelsPerPoint;
}

Library::Library(const fs::path& root) : _root(fs::absolute(root)), _palette(readPalette(root / paletteFile)) {
    for (const Variant& variant : variants(_root)) {
        // emplace keeps the first variant, so where a picture has several densities, that one is
        // used when another picture places it.
        const auto [known, isNew] = _byName.emplace(assetName(variant.name), variant);
        if (isNew || sameAtAnotherDensity(known->second, variant)) continue;
        throw BakeError(variant.source,
                        fmt::format("duplicate name {}, also in {}", variant.name, known->second.source.string()));
    }
}

fs::path Library::findRoot(const fs::path& path) {
    // The path itself is tried first, then its parents. The loop ends at the file system's root,
    // which has no relative part left.
    for (fs::path folder = fs::absolute(path); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / paletteFile)) return folder;
    }
    throw BakeError(path, fmt::format("no {} in any folder above it (see --pictures)", paletteFile));
}

std::vector<Picture> Library::pictures(const fs::path& fileOrFolder) const {
    std::vector<Picture> pictures;
    for (const Variant& variant : variants(fileOrFolder)) pictures.push_back(finish(variant, 0));
    return pictures;
}

std::vector<Library::Variant> Library::variants(const fs::path& fileOrFolder) const {
    std::vector<Variant> all;
    for (const fs::path& source : findSources(fileOrFolder)) {
        std::ranges::move(blaming(source, [&] { return variantsOfFile(source); }), std::back_inserter(all));
    }
    return all;
}

std::vector<Library::Variant> Library::variantsOfFile(const fs::path& source) const {
    std::vector<Variant> found;
    // The replaced text is dropped; the call serves to visit each instruction. One file can thus
    // give several pictures, each with its own variables.
    markup::replaceSpans(readFile(source), "<?picture", "?>", [&](const std::string& instruction) {
        markup::Attributes variables = markup::parseAttributes(instruction);
        if (variables["name"].empty()) throw std::invalid_argument("a <?picture?> lacks its name");
        found.push_back({variables["name"], source, variables});
        return std::string();
    });
    // Without any instruction the file is one picture, named after itself.
    if (found.empty()) found.push_back({source.stem(), source, {{"name", source.stem()}}});
    return found;
}

Picture Library::finish(const Variant& variant, int depth) const {
    markup::Attributes variables = variant.variables;
    variables.insert(_palette.begin(), _palette.end());  // the variant's own values win
    return blaming(variant.source, [&] {
        int placed = 0;
        const auto placeIfPicture = [&](const std::string& tag) {
            markup::Attributes image = markup::parseAttributes(tag);
            if (!image["href"].starts_with(pictureScheme)) throw std::invalid_argument("<image> needs a picture: href");
            // The counter gives each placed picture its own id prefix, "placed1-", "placed2-", so
            // the same picture can stand twice in one drawing.
            return place(image, fmt::format("placed{}-", ++placed), depth);
        };
        // Expansion comes first, so that an <image> from an included part, or one whose href uses
        // a variable, is found as well.
        const std::string svg =
            markup::replaceSpans(expand(variant.source, variables, 0), "<image", "/>", placeIfPicture);
        markup::Attributes root = markup::parseRoot(svg).attributes;
        Picture picture{variant.name, variant.source, svg, readLength(root, "width"), readLength(root, "height")};
        // The variant's own variables decide, so a palette entry of that name does not make a
        // frame free. Giving one margin makes the other required.
        if (variant.variables.contains("free-rim") || variant.variables.contains("free-corners")) {
            const auto margin = [&](const std::string& name) {
                const std::string& text = variables[name];
                double length = -1;
                // Zero is a valid margin, unlike a side's length, so the start value is -1 and an
                // empty text still fails.
                const char* end = std::from_chars(text.data(), text.data() + text.size(), length).ptr;
                if (end != text.data() + text.size() || !(length >= 0)) {
                    throw std::invalid_argument("a frame's " + name + " must be a length in points");
                }
                return length;
            };
            picture.free = {margin("free-rim"), margin("free-corners")};
        }
        return picture;
    });
}

std::string Library::expand(const fs::path& source, const markup::Attributes& variables, int depth) const {
    if (depth > maxNesting) throw BakeError(source, "includes itself");
    // Line breaks stay, so that the renderer's complaints give the right line.
    const auto blank = [](const std::string& text) { return std::string(std::ranges::count(text, '\n'), '\n'); };
    const auto paste = [&](const std::string& instruction) {
        static const std::regex padding(R"(^\s+|\s+$)");
        // The path is relative to the including file, not to the library's root.
        const fs::path part = source.parent_path() / std::regex_replace(instruction, padding, "");
        if (!fs::is_regular_file(part)) throw std::invalid_argument("cannot include " + part.string());
        // The part's own root element is dropped and its children are pasted. They have already
        // had their variables filled in by the inner call.
        return blaming(part, [&] { return markup::parseRoot(expand(part, variables, depth + 1)).children; });
    };
    // Instructions and comments go before substitution, so that an unknown variable or an include
    // inside a comment has no effect.
    std::string text = markup::replaceSpans(readFile(source), "<?picture", "?>", blank);
    text = markup::replaceSpans(text, "<!--", "-->", blank);
    return markup::replaceSpans(markup::substitute(text, variables), "<?include", "?>", paste);
}

std::string Library::place(markup::Attributes image, const std::string& idPrefix, int depth) const {
    // href is taken out because the attributes that remain in `image` end up on the surrounding
    // <g>.
    const std::string name = image.extract("href").mapped().substr(pictureScheme.size());
    const auto variant = _byName.find(assetName(name));
    if (variant == _byName.end()) throw std::invalid_argument("unknown picture " + name);
    if (depth > maxNesting) throw std::invalid_argument("picture " + name + " is placed inside itself");

    const Picture picture = finish(variant->second, depth + 1);
    markup::Root root = markup::parseRoot(markup::isolate(picture.svg, idPrefix));
    // The viewBox makes a new size scale the drawing: a 10-point picture placed with width and
    // height 5 appears at half size. A viewBox of the picture's own is kept.
    root.attributes.emplace("viewBox", fmt::format("0 0 {} {}", picture.width, picture.height));
    for (const char* placement : {"x", "y", "width", "height", "preserveAspectRatio"}) {
        // Placement goes to the inner <svg> and replaces the picture's own size. Whatever else the
        // <image> carries, such as a transform, stays for the <g>.
        if (auto given = image.extract(placement)) root.attributes[placement] = given.mapped();
    }
    // The picture must look as it does alone, whatever paint surrounds it here.
    root.attributes.insert({{"fill", "black"},
                            {"stroke", "none"},
                            {"stroke-width", "1"},
                            {"stroke-linejoin", "miter"},
                            {"stroke-linecap", "butt"}});
    return fmt::format("<g{}><svg{}>{}</svg></g>", markup::formatAttributes(image),
                       markup::formatAttributes(root.attributes), root.children);
}

}  // namespace bake
