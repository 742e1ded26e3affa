#pragma once

#include <memory>
#include <string>

namespace trx {

class QuarterCosineTerrainSettings;

/// One track of the catalogue. Game events carry it as `Value::shared(settings->shared_from_this())`.
class LevelSettings : public std::enable_shared_from_this<LevelSettings> {
public:
    LevelSettings(std::string ID, std::string name, std::string previewTextureName, int coinPrice,
                  std::string terrainSettingsName);

    /// Built on first use; null if `terrainSettingsName` names no preset.
    const std::shared_ptr<const QuarterCosineTerrainSettings>& terrainSettings() const;
    void setTerrainSettings(std::shared_ptr<const QuarterCosineTerrainSettings> settings);

    /// From the track's saved record.
    bool locked() const;
    double bestDistance() const;

    std::string ID;
    std::string name;
    std::string previewTextureName;
    int coinPrice;  ///< 0 is free
    bool vehicleEditorEnabled = false;
    std::string terrainSettingsName;

private:
    mutable std::shared_ptr<const QuarterCosineTerrainSettings> _terrainSettings;
};

}  // namespace trx
