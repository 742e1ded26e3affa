/*
 * Looks a preset id up in a constant table and builds fresh settings from the local set named
 * beside it.
 */
#include "game/objects/terrain/TerrainPresets.hpp"

#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "kelve/utils/Tables.hpp"

namespace trx {

std::shared_ptr<QuarterCosineTerrainSettings> TerrainPresets::getTerrainSettings(std::string_view terrainPresetID) {
    using Local = QuarterCosineTerrainSettings;
    // DESERT_HILLS_CLAY, for example, leads to HILLY_CLAY. The local MAIN_SCREEN set has no row,
    // so no preset reaches it.
    static constexpr struct {
        std::string_view id;
        const char* localSet;
    } presets[] = {
        {DESERT_BASE, Local::FLAT_DESERT},
        {DESERT_SANDSTONE, Local::FLAT_SANDSTONE},
        {DESERT_CLAY, Local::FLAT_CLAY},
        {DESERT_CLAY2, Local::FLAT_CLAY2},
        {STONE, Local::FLAT_STONE},
        {LAVA, Local::FLAT_LAVA},
        {SNOW, Local::FLAT_SNOW},
        {DESERT_HILLS_BASE, Local::HILLY_DESERT},
        {DESERT_HILLS_SANDSTONE, Local::HILLY_SANDSTONE},
        {DESERT_HILLS_CLAY, Local::HILLY_CLAY},
        {DESERT_HILLS_CLAY2, Local::HILLY_CLAY2},
    };
    const auto* preset = findRow(presets, terrainPresetID);
    // An unlisted id stops here with null instead of falling back on the flat desert as
    // setBaseSettings does.
    return preset ? std::make_shared<Local>(preset->localSet) : nullptr;
}

}  // namespace trx
