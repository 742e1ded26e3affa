/*
 * Turns the pictures of a library into the PNG and JSON files of the output folder. The steps
 * depend on their order: plan groups renderings by output file, renderAll fills in where each
 * one's pixels lie in the cache, and write reads those paths. Leftovers go last, judged against
 * the finished plan. Renderings point into the picture vector that bake holds, so it must outlive
 * the products.
 */
#include "Bakery.hpp"

#include "BakeError.hpp"
#include "Packing.hpp"
#include "Parallel.hpp"
#include "Renderer.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <set>

namespace bake {
namespace {

constexpr int recipeVersion = 3;  // raise it when the same sources must give other files
constexpr int maxAtlasSide = 4096;
constexpr int extrusion = 2;  // pixels around each frame, against bleeding under filtering

constexpr auto atlasFolder = "textureAtlas";
constexpr auto singleFolder = "singleTextures";
constexpr auto repeatFolder = "repeatTextures";
constexpr auto startFolder = "startTextures";
/// The source folders that each give an atlas of their name.
constexpr std::array<std::string_view, 6> atlasNames{"level", "menu", "cards", "vehicleCards", "rare", "blasts"};

struct AtlasScale {
    double factor;
    const char* folder;
};
// The factors are pixels per point. Atlas pictures are drawn at these four, whatever density their
// names give.
constexpr AtlasScale atlasScales[] = {{1.5, "1.5x"}, {1, "1.0x"}, {0.66, "0.66x"}, {0.44, "0.44x"}};

double textureScale(const Picture& picture) {
    return pixelsPerPoint(picture.name);
}

void requirePowerOfTwo(const Picture& picture) {
    for (const double points : {picture.width, picture.height}) {
        // The test is on pixels, not points: 10 points at density 1.5 give 15 and are refused, 64
        // points at density 1 pass.
        if (std::has_single_bit(static_cast<unsigned>(pixelsFor(points, textureScale(picture))))) continue;
        throw BakeError(picture.source, "a repeating texture's sides must be powers of two");
    }
}

/// Points × scale without the noise of binary fractions.
double exactPixels(double points, double scale) {
    // Six decimals are kept, so 0.30000000000000004 becomes 0.3 and the JSON stays short.
    return std::round(points * scale * 1e6) / 1e6;
}

}  // namespace

// The prefix holds what can change a picture's pixels while its SVG text stays the same.
Bakery::Bakery(const Cache& cache, const std::string& fontFingerprint, const fs::path& output)
    : _cache(cache),
      _recipePrefix(fmt::format("{} {} {}", recipeVersion, LIBRSVG_VERSION, fontFingerprint)),
      _output(output) {}

void Bakery::bake(const Library& library) {
    const std::vector<Picture> pictures = library.pictures(library.root());
    std::vector<Product> products = plan(library.root(), pictures);
    renderAll(products);
    // Threads need no lock between them here, as plan gives each product a file of its own.
    inParallel(products.size(), [&](size_t index) { write(products[index]); });
    removeLeftovers(products);
}

// The map is keyed by output file, so pictures bound for the same atlas meet in one product. Their
// order there is the order of `pictures`, which keeps an atlas's recipe the same from run to run.
std::vector<Bakery::Product> Bakery::plan(const fs::path& root, const std::vector<Picture>& pictures) const {
    std::map<fs::path, Product> products;
    for (const Picture& picture : pictures) {
        const auto add = [&](Product::Kind kind, const fs::path& folder, const std::string& name, double scale) {
            const fs::path file = folder / (name + ".png");
            // emplace leaves an existing product alone: the first picture of an atlas creates it
            // and later ones just add a rendering. The PNG path stays empty until renderAll.
            Product& product = products.emplace(file, Product{kind, file, {}}).first->second;
            product.renderings.push_back({&picture, scale, {}});
        };
        // The first folder below the root decides: "level/coin.svg" gives "level". A file lying
        // directly in the root gives its own file name and ends in the error below, unless its
        // picture is the icon.
        const std::string destination = *picture.source.lexically_relative(root).begin();
        // The name is tested before the folder, so the icon may lie anywhere in the library.
        if (picture.name == "icon") {
            add(Product::Kind::icon, _output, picture.name, 1);
            // The sizes of the desktop's icon theme, for the application menu.
            for (const int side : {32, 48, 64, 128, 256}) {
                // The scale follows from the width: an icon 64 points wide needs 2 to become 128
                // pixels.
                add(Product::Kind::icon, _output / "icons" / fmt::format("{0}x{0}", side), "trundlax",
                    side / picture.width);
            }
        } else if (std::ranges::count(atlasNames, destination) != 0) {
            for (const AtlasScale& scale : atlasScales) {
                add(Product::Kind::atlas, _output / atlasFolder / scale.folder, destination, scale.factor);
            }
        } else if (destination == "single") {
            add(Product::Kind::texture, _output / singleFolder, picture.name, textureScale(picture));
        } else if (destination == "start") {
            add(Product::Kind::texture, _output / startFolder, picture.name, textureScale(picture));
        } else if (destination == "repeat") {
            requirePowerOfTwo(picture);
            add(Product::Kind::texture, _output / repeatFolder, picture.name, textureScale(picture));
        } else {
            throw BakeError(picture.source,
                            "belongs under level, menu, cards, vehicleCards, rare, blasts, single, start or repeat");
        }
    }
    std::vector<Product> list;
    for (auto& [file, product] : products) list.push_back(std::move(product));
    return list;
}

void Bakery::renderAll(std::vector<Product>& products) const {
    std::vector<Rendering*> renderings;
    for (Product& product : products) {
        // The pointers hold because no vector grows while the threads run, and each thread fills
        // in its own rendering.
        for (Rendering& rendering : product.renderings) renderings.push_back(&rendering);
    }
    inParallel(renderings.size(), [&](size_t index) {
        Rendering& job = *renderings[index];
        // The recipe holds the finished SVG, with parts, variables and placed pictures already in
        // it, so an edit to any of these leads to a new cache entry.
        job.png = _cache.obtain(fmt::format("{} {} {}", _recipePrefix, job.scale, job.picture->svg),
                                [&] { return render(*job.picture, job.scale).toPng(Bitmap::Alpha::premultiplied); });
    });
}

void Bakery::write(const Product& product) const {
    if (product.kind == Product::Kind::atlas) return writeAtlas(product);
    std::string png = readFile(product.renderings.front().png);
    // The cache holds premultiplied pixels, which textures and atlases keep. Icons are read by the
    // desktop, which expects the straight alpha of ordinary PNG files.
    if (product.kind == Product::Kind::icon) png = Bitmap::fromPng(png).toPng(Bitmap::Alpha::straight);
    updateFile(product.file, png);
}

void Bakery::writeAtlas(const Product& atlas) const {
    std::vector<Box> boxes;
    for (const auto& [picture, scale, png] : atlas.renderings) {
        // A 10-point picture at 1.5 asks for 15 + 2 × 2 = 19 pixels a side. From here on boxes[i]
        // belongs to renderings[i], and the loops below rely on that.
        boxes.push_back(
            {pixelsFor(picture->width, scale) + 2 * extrusion, pixelsFor(picture->height, scale) + 2 * extrusion});
    }
    const std::optional<Box> sheet = pack(boxes, maxAtlasSide);
    if (!sheet) throw BakeError(atlas.file, fmt::format("its pictures do not fit into {0}x{0} pixels", maxAtlasSide));

    nlohmann::json description = {{"image", atlas.file.filename().string()}};
    std::string frameHashes;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [picture, scale, png] = atlas.renderings[i];
        // The position skips the extrusion, so the game sees the picture without its repeated
        // border.
        description["frames"][picture->name] = {{"x", boxes[i].x + extrusion},
                                                {"y", boxes[i].y + extrusion},
                                                {"w", exactPixels(picture->width, scale)},
                                                {"h", exactPixels(picture->height, scale)}};
        if (picture->free) {
            description["frames"][picture->name]["free"] = {{"rim", picture->free->first},
                                                            {"corners", picture->free->second}};
        }
        // The description does not change when a picture is merely recoloured. The cached file's
        // name does, being a hash of the recipe, so it has to be part of the atlas's recipe.
        frameHashes += png.filename().string();
    }
    const std::string json = description.dump(1);
    const fs::path image = _cache.obtain(json + frameHashes, [&] {
        Bitmap bitmap(sheet->width, sheet->height);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Bitmap frame = Bitmap::fromPng(readFile(atlas.renderings[i].png));
            bitmap.paste(frame, boxes[i].x + extrusion, boxes[i].y + extrusion, extrusion);
        }
        return bitmap.toPng(Bitmap::Alpha::premultiplied);
    });
    updateFile(atlas.file, readFile(image));
    updateFile(fs::path(atlas.file).replace_extension(".json"), json);
}

/// The game loads every file of these folders, so what a removed source left behind must go.
void Bakery::removeLeftovers(const std::vector<Product>& products) const {
    std::set<fs::path> wanted;
    for (const Product& product : products) wanted.insert(product.file);
    std::vector<fs::path> leftovers;
    for (const char* folder : {atlasFolder, singleFolder, startFolder, repeatFolder}) {
        // The iterator below throws on a missing folder, which a library without, say, repeating
        // textures would otherwise leave.
        fs::create_directories(_output / folder);
        for (const auto& entry : fs::recursive_directory_iterator(_output / folder)) {
            // A description is judged by its image: level.json stays as long as level.png is
            // wanted. Icons lie outside these four folders and are never removed.
            const fs::path image = fs::path(entry.path()).replace_extension(".png");
            if (entry.is_regular_file() && !wanted.contains(image)) leftovers.push_back(entry.path());
        }
    }
    // Removal waits until the walk is over, since deleting during it leaves open what the iterator
    // still visits.
    for (const fs::path& file : leftovers) fs::remove(file);
}

}  // namespace bake
