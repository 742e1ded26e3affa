/*
 * Builds number displays and caches the glyph atlases beneath them. A request is turned into a
 * name; a known name gives the atlas at once, and a new one has its glyphs drawn at screen
 * resolution, packed and stored. The map owns the atlases, and the raw pointers handed out rely on
 * it.
 */
#include "game/display/advancedFont/numberField/MNumberFieldManager.hpp"

#include "game/display/advancedFont/TextScaling.hpp"
#include "game/display/advancedFont/packer/Atlas.hpp"
#include "game/display/numbers/AnimatedNumberDisplay.hpp"
#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "kelve/utils/logger/Logger.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/text/RectanglePacker.hpp"

#include <fmt/core.h>

namespace trx {
namespace {

// An atlas has regions for these characters only, the space among them, so a new symbol in a
// number must be added here.
constexpr std::string_view characters = "0123456789,.%:-/+KMmk ";
constexpr int largestSide = 1024;  // room for a fine screen

}  // namespace

Ref<ShortenedNumberDisplay> MNumberFieldManager::createNewNumberDisplay(int maxDigits, int registration,
                                                                        const std::string& fontName, int size,
                                                                        Color fontColorTop,
                                                                        const TextFilters& filters) {
    return make<ShortenedNumberDisplay>(atlasFor(fontName, size, fontColorTop, filters), maxDigits, 0, registration);
}

Ref<AnimatedNumberDisplay> MNumberFieldManager::createNewAnimatedNumberDisplay(const std::string& fontName, int size,
                                                                               Color fontColorTop,
                                                                               const TextFilters& filters) {
    return make<AnimatedNumberDisplay>(atlasFor(fontName, size, fontColorTop, filters));
}

std::string MNumberFieldManager::getAtlasName(const std::string& fontName, int size, Color fontColorTop) {
    // Filters are left out, so requests that differ only in those get the same atlas.
    return fmt::format("numbers_{}_{}{}", fontName, size, fontColorTop);
}

TextureAtlas* MNumberFieldManager::getAtlas(const std::string& name) const {
    // Looks up without inserting: an empty entry would make `addAtlasName` refuse the real atlas
    // later.
    const auto entry = _atlases.find(name);
    return entry == _atlases.end() ? nullptr : entry->second.get();
}

void MNumberFieldManager::addAtlasName(const std::string& name, Ref<TextureAtlas> atlas) {
    _atlases.try_emplace(name, std::move(atlas));
}

void MNumberFieldManager::_disposeTextures() {
    for (auto& [name, atlas] : _atlases) atlas.disposeAndReset();
    // With the names gone, the next request for a style builds its atlas anew.
    _atlases.clear();
}

TextureAtlas* MNumberFieldManager::atlasFor(const std::string& fontName, int size, Color color,
                                            const TextFilters& filters) {
    const std::string name = getAtlasName(fontName, size, color);
    if (TextureAtlas* atlas = getAtlas(name)) return atlas;

    const double scale = textPixelsPerPoint();
    RectanglePacker packer(1, 1, largestSide, largestSide);
    // Font size and filters both go in as pixels: 26 points at a scale of 2 are drawn at 52. The
    // packer is a local and has to last only for this call.
    const Ref<TextureAtlas> atlas = Atlas::createFromFontWithPacker(
        scale, {.font = fontName, .size = size * scale, .color = color}, characters,
        {.filters = filtersInRenderPixels(filters, size * scale, scale), .packer = &packer});
    if (!atlas) throw RangeError("[MNumberFieldManager] the glyphs of " + name + " do not fit an atlas");
    Logger::logError(this, "Scale: {0}", scale);
    addAtlasName(name, atlas);
    // The name was absent above, so the map now holds this atlas, and the pointer outlives the
    // local reference.
    return atlas;
}

}  // namespace trx
