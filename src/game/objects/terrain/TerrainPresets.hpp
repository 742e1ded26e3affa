/*
 * Declares the preset ids and the lookup that turns one of them into a new settings object.
 */
#pragma once

#include <memory>
#include <string_view>

namespace trx {

// The name alone is enough for the shared_ptr below; callers that look inside the settings must
// include their header.
class QuarterCosineTerrainSettings;

/// The names by which tracks ask for their ground.
class TerrainPresets {
public:
    // These strings are the keys of the table in getTerrainSettings. A new one needs a row there
    // too, or its lookup gives null.
    static constexpr const char* DESERT_BASE = "_tp_desert_base";
    static constexpr const char* DESERT_SANDSTONE = "_tp_desert_sandstone";
    static constexpr const char* DESERT_CLAY = "_tp_desert_clay";
    static constexpr const char* DESERT_CLAY2 = "_tp_desert_clay2";
    static constexpr const char* STONE = "_tp_stone";
    static constexpr const char* LAVA = "_tp_lava";
    static constexpr const char* SNOW = "_tp_snow";
    static constexpr const char* DESERT_HILLS_BASE = "_tp_desert_hills_base";
    static constexpr const char* DESERT_HILLS_SANDSTONE = "_tp_desert_hills_sandstone";
    static constexpr const char* DESERT_HILLS_CLAY = "_tp_desert_hills_clay";
    static constexpr const char* DESERT_HILLS_CLAY2 = "_tp_desert_hills_clay2";

    /// New settings; null for an unknown preset.
    static std::shared_ptr<QuarterCosineTerrainSettings> getTerrainSettings(std::string_view terrainPresetID);
};

}  // namespace trx
