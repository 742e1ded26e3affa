#pragma once

#include "platform/core/Geometry.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

class QuarterCosineTerrainGen;

/// The look and feel of a track's ground. Filled once, from a base set, and read-only afterwards.
class TerrainSettings {
public:
    static constexpr const char* DEFAULT = "def_ts_terrain";
    static constexpr const char* BASE_DESERT = "def_ts_desert";
    static constexpr const char* BASE_DESERT_SANDSTONE = "def_ts_desert_sandstone";
    static constexpr const char* BASE_DESERT_CLAY = "def_ts_desert_clay";
    static constexpr const char* BASE_DESERT_CLAY2 = "def_ts_desert_clay2";
    static constexpr const char* BASE_STONE = "def_ts_stone";
    static constexpr const char* BASE_LAVA = "def_ts_lava";
    static constexpr const char* BASE_SNOW = "def_ts_snow";
    static constexpr const char* MAIN_SCREEN = "def_ts_main_screen";

    virtual ~TerrainSettings() = default;

    /// An unknown id gives the DEFAULT set. The colour shading is left alone.
    virtual void setBaseSettings(std::string_view terrainID);
    /// Whether the id names a set of its own, rather than falling back on the DEFAULT one.
    static bool hasBaseSet(std::string_view terrainID);

    std::string baseTerrainID;
    std::optional<std::string> terrainGeneratorType;  ///< no set names a generator of its own
    QuarterCosineTerrainGen* terrainGenerator = nullptr;

    std::uint32_t tGen_seed = 0;  ///< of the first section; all other seeds follow from it
    int maxHeight = 0;            ///< hills stay within y = -maxHeight to 0

    double terrainStaticFriction = 0;
    double terrainDynamicFriction = 0;
    double terrainRollingFriction = 0;

    std::string baseTerrainTextureName;
    std::string baseSurfaceTextureName;
    std::string skyTexture;
    bool useColorShading = false;
    Color shadingColor = 0;

    /// Texture names: large and small particles in the air, and what the wheels throw.
    std::vector<std::string> wordBigParticles;
    std::vector<std::string> wordSmallParticles;
    std::vector<std::string> massParticles;

    double movingGrassWindAmplitude = 0;
    double movingGrassWindGenSeed = 0;
};

}  // namespace trx
