#pragma once

#include "game/gameSetup/levels/LevelSettings.hpp"

#include <string_view>
#include <vector>

namespace trx {

/// The catalogue of tracks. Its records last for the whole run of the game.
class LevelPresets {
public:
    static constexpr const char* LEVEL01 = "lvl_01";
    static constexpr const char* LEVEL02 = "lvl_02";
    static constexpr const char* LEVEL03 = "lvl_03";
    static constexpr const char* LEVEL04 = "lvl_04";
    static constexpr const char* LEVEL05 = "lvl_05";
    static constexpr const char* LEVEL06 = "lvl_06";
    static constexpr const char* LEVEL07 = "lvl_07";
    static constexpr const char* DEFAULT = LEVEL06;

    static constexpr const char* LockedLevelTextureName = "level_select_txt_bg";

    /// Builds the records now rather than at the first look-up.
    static void initLevels();

    /// Null for an unknown id.
    static LevelSettings* getLevelSettings(std::string_view levelID);
    /// The tracks on offer, in the carousel's order.
    static std::vector<LevelSettings*> getLevelsInArray() { return getCachedLevelsInArray(); }
    static const std::vector<LevelSettings*>& getCachedLevelsInArray();
    /// Every record, on offer or not, in the table's order.
    static std::vector<LevelSettings*> getAllLevels();
};

}  // namespace trx
