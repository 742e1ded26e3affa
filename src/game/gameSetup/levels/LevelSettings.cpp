/*
 * Holds one track's catalogue data and fetches the rest on request. Terrain settings are looked up
 * by name and then kept, while the lock state and best distance are asked of LevelData under the
 * track's ID at each call.
 */
#include "game/gameSetup/levels/LevelSettings.hpp"

#include "game/gameData/LevelData.hpp"
#include "game/objects/terrain/TerrainPresets.hpp"

namespace trx {

LevelSettings::LevelSettings(std::string ID, std::string name, std::string previewTextureName, int coinPrice,
                             std::string terrainSettingsName)
    : ID(std::move(ID)),
      name(std::move(name)),
      previewTextureName(std::move(previewTextureName)),
      coinPrice(coinPrice),
      terrainSettingsName(std::move(terrainSettingsName)) {}

const std::shared_ptr<const QuarterCosineTerrainSettings>& LevelSettings::terrainSettings() const {
    // Only a non-null result is kept, so a name without a preset is looked up again each time.
    if (!_terrainSettings) _terrainSettings = TerrainPresets::getTerrainSettings(terrainSettingsName);
    return _terrainSettings;
}

void LevelSettings::setTerrainSettings(std::shared_ptr<const QuarterCosineTerrainSettings> settings) {
    // Overrides the preset for later calls; passing null makes the next terrainSettings() look the
    // name up again.
    _terrainSettings = std::move(settings);
}

bool LevelSettings::locked() const {
    return LevelData::getCachedLevelData(ID).locked();
}

double LevelSettings::bestDistance() const {
    return LevelData::getCachedLevelData(ID).bestDistance();
}

}  // namespace trx
