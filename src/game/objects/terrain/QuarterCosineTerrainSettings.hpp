#pragma once

#include "game/objects/terrain/RecordDef.hpp"
#include "game/objects/terrain/TerrainDef.hpp"
#include "game/objects/terrain/TerrainSettings.hpp"

namespace trx {

/// Everything that makes a track: a base set, and on top of it a local set with the hills, pick-ups and run rules.
class QuarterCosineTerrainSettings : public TerrainSettings {
public:
    static constexpr const char* FLAT_DESERT = "ts_flat_desert";
    static constexpr const char* FLAT_SANDSTONE = "ts_flat_sandstone";
    static constexpr const char* FLAT_CLAY = "ts_flat_clay";
    static constexpr const char* FLAT_CLAY2 = "ts_flat_clay2";
    static constexpr const char* FLAT_STONE = "ts_flat_stone";
    static constexpr const char* FLAT_LAVA = "ts_flat_lava";
    static constexpr const char* FLAT_SNOW = "ts_flat_snow";
    static constexpr const char* HILLY_DESERT = "ts_hilly_desert";
    static constexpr const char* HILLY_SANDSTONE = "ts_hilly_sandstone";
    static constexpr const char* HILLY_CLAY = "ts_hilly_clay";
    static constexpr const char* HILLY_CLAY2 = "ts_hilly_clay2";
    static constexpr const char* MAIN_SCREEN = "ts_main_screen";

    QuarterCosineTerrainSettings() = default;
    explicit QuarterCosineTerrainSettings(std::string_view terrainID) { setBaseSettings(terrainID); }

    /// Takes the id of a local set; an unknown one gives FLAT_DESERT.
    void setBaseSettings(std::string_view terrainID) final;
    /// Whether the id names a local set of its own, and that set a base set of its own, rather than either falling
    /// back on the flat desert's or the DEFAULT one.
    static bool hasLocalSet(std::string_view terrainID);

    std::string extendedTerrainID;

    int tGen_firstTileWidth = 0;              ///< of the straight first section
    std::vector<TerrainDef> tGen_terrainDef;  ///< in the order of their windows
    bool tGen_reduceVertexCount = true;

    int grassGenID = 0;
    int grassGen_maxGrassSlope = 30;  ///< degrees; steeper ground has no grass

    bool spawnCollectibles = false;
    std::vector<int> tGen_gasPositions;  ///< ascending; later cans repeat the last gap
    double tGen_coinsBaseSize = 0;       ///< x from one batch of coins to the next
    /// A batch's value ramps from the minimum at x 0 to the maximum at the distance.
    double tGen_coinsMin = 0;
    double tGen_coinsMax = 0;
    double tGen_coinsDistance = 0;
    EaseFunction::Curve tGen_coinsFunction = EaseFunction::easeLinear;
    int tGen_minimumCoins = 0;  ///< a batch holds at least this many of its largest coin

    double woldGravityY = 285;
    std::vector<RecordDef> tGen_recordPositions;
    int tGen_payToContinueDistance = 0;  ///< a run that ends beyond this x offers a continue
    bool tutorial_arrows_enabled = false;
};

}  // namespace trx
