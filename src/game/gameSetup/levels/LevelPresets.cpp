/*
 * Turns a constant table of tracks into LevelSettings records, built once inside a singleton and
 * handed out as plain pointers that the catalogue keeps alive. An id is matched to its table row,
 * and the row's position picks the record. A separate carousel list decides which tracks are
 * offered and in what order, so a row it leaves out can still be found by id.
 */
#include "game/gameSetup/levels/LevelPresets.hpp"

#include "game/objects/terrain/TerrainPresets.hpp"
#include "kelve/utils/Tables.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {

struct TrackRow {
    std::string_view id;
    const char* name;
    const char* picture;
    int coins;
    const char* terrain;
};

using L = LevelPresets;

// clang-format off
constexpr TrackRow tracks[] = {
    // id        name           picture           coins   terrain
    {L::LEVEL01, "Desert",      "level_select01", 10000,  TerrainPresets::DESERT_BASE},
    {L::LEVEL02, "Stone",       "level_select05", 25000,  TerrainPresets::STONE},
    {L::LEVEL03, "Volcano",     "level_select07", 100000, TerrainPresets::LAVA},
    {L::LEVEL04, "Winter",      "level_select06", 30000,  TerrainPresets::SNOW},
    {L::LEVEL05, "LEVEL 05",    "level_select02", 1000,   TerrainPresets::DESERT_SANDSTONE},
    {L::LEVEL06, "Grass Hills", "level_select03", 0,      TerrainPresets::DESERT_CLAY},
    {L::LEVEL07, "LEVEL 07",    "level_select04", 1000,   TerrainPresets::DESERT_CLAY2},
};
// clang-format on

constexpr const char* carousel[] = {L::LEVEL06, L::LEVEL01, L::LEVEL04, L::LEVEL02, L::LEVEL03};

struct TrackCatalogue {
    TrackCatalogue() {
        for (const auto& [id, name, picture, coins, terrain] : tracks) {
            records.push_back(std::make_shared<LevelSettings>(std::string(id), name, picture, coins, terrain));
        }
        // Runs after the records are filled, because find() indexes into them. Each carousel id
        // needs a row in the table, or a null would land in the offered list.
        for (const char* id : carousel) offered.push_back(find(id));
    }

    LevelSettings* find(std::string_view id) const {
        const TrackRow* row = findRow(tracks, id);
        // Records are pushed in table order, so the row's offset is also the record's index:
        // LEVEL03 is row 2 and gives records[2].
        return row ? records[row - tracks].get() : nullptr;
    }

    // Shared ownership is needed here because shared_from_this() works only on an object that a
    // shared_ptr already owns.
    std::vector<std::shared_ptr<LevelSettings>> records;
    std::vector<LevelSettings*> offered;
};

}  // namespace

void LevelPresets::initLevels() {
    singleton<TrackCatalogue>();
}

LevelSettings* LevelPresets::getLevelSettings(std::string_view levelID) {
    return singleton<TrackCatalogue>().find(levelID);
}

const std::vector<LevelSettings*>& LevelPresets::getCachedLevelsInArray() {
    return singleton<TrackCatalogue>().offered;
}

std::vector<LevelSettings*> LevelPresets::getAllLevels() {
    std::vector<LevelSettings*> all;
    for (const auto& record : singleton<TrackCatalogue>().records) all.push_back(record.get());
    return all;
}

}  // namespace trx
