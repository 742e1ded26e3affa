/*
 * Turns a grass id into the list of blade textures that a patch draws from. The first request for
 * an id looks its names up in the asset store and caches the result; later requests share that
 * object. Additions pass through a check that keeps a list within one atlas and free of
 * duplicates.
 */
#include "game/objects/terrain/grass/GrassGeneratorSettings.hpp"

#include "game/objects/terrain/grass/GrassSettings.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/utils/Tables.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <map>
#include <span>

namespace trx {

namespace {

// clang-format off
constexpr const char* meadowBlades[] = {
    "grass_01", "grass_02", "grass_03", "grass_04",
    "grass_brown01", "grass_brown02", "grass_brown03", "grass_brown04",
    "grass_corn01", "grass_corn02",
    "grass_flower1", "grass_flower2", "grass_flower3", "grass_flower4", "grass_flower5",
};
constexpr const char* brownBlades[] = {
    "grass_sand01", "grass_sand02", "grass_sand03", "grass_sand04", "grass_sand05", "grass_sand06", "grass_sand07",
    "grass_brown01", "grass_brown02", "grass_brown03", "grass_brown04",
};
constexpr const char* dryBlades[] = {
    "grass_sand01", "grass_sand02", "grass_sand03", "grass_sand04", "grass_sand05", "grass_sand06", "grass_sand07",
};
// clang-format on

constexpr struct {
    int id;
    std::span<const char* const> names;
} bladeSets[] = {
    {GrassGeneratorIDs::BASIC_CONTINUOUS, meadowBlades},
    {GrassGeneratorIDs::BROWN_SPARSE, brownBlades},
    {GrassGeneratorIDs::DRY_SPARSE, dryBlades},
};

}  // namespace

std::shared_ptr<const GrassGeneratorSettings> GrassGeneratorSettings::getCachedSettings(int id) {
    const auto* set = findRow(bladeSets, id);
    // Checked before the map is touched, so unknown ids leave no entries behind.
    if (!set) return nullptr;

    // A reference to the map's own slot, so the assignment below fills the cache.
    auto& cached = singleton<std::map<int, std::shared_ptr<GrassGeneratorSettings>>>()[id];
    if (!cached) {
        cached = std::make_shared<GrassGeneratorSettings>();
        cached->generatorID = id;
        for (const char* name : set->names) {
            // A texture that is missing at the first request stays left out, since the list is not
            // built again for this id.
            if (Texture* texture = AAssets::getTexture(name)) cached->addGrassTexture(*texture);
        }
    }
    return cached;
}

bool GrassGeneratorSettings::addFromSameAtlas(std::vector<Ref<Texture>>& textures, Texture& texture) {
    // Comparing with the first texture is enough, as the later ones passed this same test. An
    // empty list accepts any atlas.
    if (!textures.empty() && &textures.front()->root() != &texture.root()) return false;
    // A duplicate still counts as success: adding A to A, B returns true and leaves the list as it
    // was.
    if (std::ranges::count(textures, &texture, &Ref<Texture>::get) == 0) textures.emplace_back(&texture);
    return true;
}

void GrassGeneratorSettings::addGrassTexture(Texture& texture) {
    if (!addFromSameAtlas(textures, texture)) {
        throw ArgumentError("GrassGeneratorSettings.addTexture() All grass textures must be in the same atlas!");
    }
}

}  // namespace trx
