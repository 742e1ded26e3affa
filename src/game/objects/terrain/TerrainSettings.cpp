/*
 * Holds the base sets as one constant table and copies the chosen row into the settings' fields.
 * Texture names are not stored whole: they are put together from a stem and a number, or from the
 * soil name and a suffix. A call overwrites what an earlier one set, apart from the colour
 * shading.
 */
#include "game/objects/terrain/TerrainSettings.hpp"

#include "kelve/utils/Tables.hpp"

#include <array>

namespace trx {
namespace {

/// The textures stem + "01" up to stem + count.
struct Series {
    const char* stem = "";
    int count = 0;
};
using Particles = std::array<Series, 2>;

// The second series is left at its defaults; its count of 0 makes textureNames add nothing for it.
constexpr Particles leaves{{{"p_air_leaf", 4}}};
constexpr Particles flakes{{{"p_air_flake", 6}}};
constexpr Particles sandDots{{{"p_air_dot_sand", 3}}};
constexpr Particles dirt{{{"p_direction_dirt", 4}, {"p_mass_dirt", 6}}};
constexpr Particles sand{{{"p_mass_sand", 6}, {"p_direction_sand", 4}}};
constexpr Particles smoke{{{"p_mass_smoke", 5}, {"p_direction_smoke", 4}}};
constexpr Particles snow{{{"p_mass_snow", 5}, {"p_direction_snow", 4}}};

// One row of the table below. Its members are filled by position, so their order here must match
// the columns there.
struct BaseSet {
    std::string_view id;
    int maxHeight;
    std::uint32_t seed;
    const char* soil;  // the textures are soil + "_ground" and soil + "_surface"
    const char* sky;
    struct {
        double atRest, sliding, rolling;
    } friction;
    struct {
        double amplitude, seed;
    } wind;
    Particles air;
    Particles debris;
};

using T = TerrainSettings;

// clang-format off
constexpr BaseSet baseSets[] = {
    // id                     height seed        soil         sky        friction           wind
    {T::DEFAULT,               3000, 10000,      "sand",      "bg_sky1", {1.2,  0.57, 0},   {0.003, 12345678}, leaves, dirt},
    {T::MAIN_SCREEN,           1000, 10000,      "sandstone", "bg_sky2", {1.2,  0.57, 0},   {0.009, 12345678}, leaves, dirt},
    {T::BASE_DESERT,           3000, 10000,      "sand",      "bg_sky3", {0.7,  0.3,  0.3}, {0.003, 12345678}, leaves, sand},
    {T::BASE_DESERT_SANDSTONE, 3000, 290,        "sandstone", "bg_sky",  {1.2,  0.62, 0},   {0.003, 12345678}, leaves, sand},
    {T::BASE_DESERT_CLAY,      3000, 10000,      "clay",      "bg_sky3", {1.45, 0.7,  0},   {0.003, 12345678}, leaves, dirt},
    {T::BASE_DESERT_CLAY2,     3000, 10000,      "clay2",     "bg_sky4", {1.2,  0.57, 0},   {0.003, 12345678}, leaves, dirt},
    {T::BASE_STONE,            5000, 147,        "rock",      "bg_sky2", {1.3,  0.7,  0},   {0.003, 42405671}, leaves, smoke},
    {T::BASE_LAVA,             3000, 10000,      "lava",      "bg_sky5", {1.5,  1.2,  0},   {0.003, 12345678}, leaves, dirt},
    {T::BASE_SNOW,             3000, 1123469854, "snow",      "bg_sky",  {0.35, 0.28, 0},   {0.003, 15678},    flakes, snow},
};
// clang-format on

std::vector<std::string> textureNames(const Particles& particles) {
    std::vector<std::string> names;
    for (const auto& [stem, count] : particles) {
        // The zero is put in front of the number without padding, so the two-digit form holds for
        // counts up to 9. For dirt this gives p_direction_dirt01 to 04, then p_mass_dirt01 to 06,
        // ten names in all.
        for (int number = 1; number <= count; ++number) names.push_back(stem + ("0" + std::to_string(number)));
    }
    return names;
}

}  // namespace

bool TerrainSettings::hasBaseSet(std::string_view terrainID) {
    return findRow(baseSets, terrainID) != nullptr;
}

void TerrainSettings::setBaseSettings(std::string_view terrainID) {
    // The first row is the fallback, so DEFAULT has to stay at the top of the table.
    const BaseSet& set = rowOr(baseSets, terrainID, baseSets[0]);

    // Only the two special sets keep their own id. The others all report BASE_DESERT: after
    // BASE_SNOW is loaded the textures are snow, yet baseTerrainID names the desert, so it can't
    // be used to tell the grounds apart.
    baseTerrainID = set.id == DEFAULT || set.id == MAIN_SCREEN ? set.id : BASE_DESERT;
    terrainGeneratorType.reset();
    // Only the pointer is cleared; a generator it pointed to is not deleted here.
    terrainGenerator = nullptr;
    tGen_seed = set.seed;
    maxHeight = set.maxHeight;

    terrainStaticFriction = set.friction.atRest;
    terrainDynamicFriction = set.friction.sliding;
    terrainRollingFriction = set.friction.rolling;

    baseTerrainTextureName = std::string(set.soil) + "_ground";
    baseSurfaceTextureName = std::string(set.soil) + "_surface";
    skyTexture = set.sky;

    wordBigParticles = textureNames(set.air);
    // The small particles are the same sand dots for every set, which is why the table has no
    // column for them.
    wordSmallParticles = textureNames(sandDots);
    massParticles = textureNames(set.debris);

    movingGrassWindAmplitude = set.wind.amplitude;
    movingGrassWindGenSeed = set.wind.seed;
}

}  // namespace trx
