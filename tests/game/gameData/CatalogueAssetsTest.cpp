#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/vehicles/UpgradeConstants.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/terrain/grass/GrassGeneratorSettings.hpp"
#include "kelve/Game.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/MissingContent.hpp"
#include "support/GameFixture.hpp"

#include <set>

namespace trx {
namespace {

using CatalogueAssets = GameFixture;

void lookUp(const std::vector<std::string>& textureNames) {
    for (const std::string& name : textureNames) EXPECT_TRUE(AAssets::getTexture(name)) << name;
}

TEST_F(CatalogueAssets, EveryPictureAndTextThatTheyNameExists) {
    game.waitUntil("the start-up", [] { return Game::userData() != nullptr; });

    std::set<std::string> heldBonuses;  // a driver's info window names each of them
    for (const std::string& id : DriverPresets::list()) {
        const Driver& driver = *DriverPresets::getDriver(id);
        lookUp({driver.headTextureName, driver.bodyTextureName, driver.armTextureName});
        heldBonuses.insert(driver.defaultBonuses().begin(), driver.defaultBonuses().end());
    }
    for (const VehicleProperties* vehicle : VehiclePresets::getCachedVehiclesInArray())
        lookUp({vehicle->previewTextureName});
    for (int number = 1; number <= 7; ++number) {
        const LevelSettings& track = *LevelPresets::getLevelSettings("lvl_0" + std::to_string(number));
        const auto& terrain = *track.terrainSettings();
        lookUp({track.previewTextureName, terrain.baseTerrainTextureName, terrain.baseSurfaceTextureName,
                terrain.skyTexture});
        for (const auto& names : {terrain.wordBigParticles, terrain.wordSmallParticles, terrain.massParticles})
            lookUp(names);
        EXPECT_TRUE(GrassGeneratorSettings::getCachedSettings(terrain.grassGenID));
    }
    for (int kind = 1; kind <= UpgradeConstants::kindCount; ++kind) {
        EXPECT_TRUE(UpgradeConstants::getUpgradeTexture(kind));
        EXPECT_NE(UpgradeConstants::getUpgradeTitle(kind), "");
        EXPECT_NE(UpgradeConstants::getUpgradeDescription(kind), "");
    }
    for (const std::string& bonus : DriverBonuses::getBonusIDsForPurchase()) {
        heldBonuses.insert(bonus);
        EXPECT_NE(DriverBonuses::getBonusShortTitle(bonus), "+ 1% ") << bonus;
    }
    for (const std::string& bonus : heldBonuses) {
        EXPECT_TRUE(DriverBonuses::getBonusTexture(bonus));
        EXPECT_NE(DriverBonuses::getBonusTitle(bonus), "");
        EXPECT_NE(DriverBonuses::getBonusDescription(bonus), "");
    }
    EXPECT_EQ(MissingContent::names(), std::vector<std::string>{});

    EXPECT_EQ(DriverPresets::getDriverName("dm"), "Mason");
    EXPECT_EQ(VehiclePresets::getVehicleName("MUSTANG_GOLD"), "Golden Muscle");
    EXPECT_EQ(DriverBonuses::getBonusSpecialDescription("_dr_exp"), "N/A");
    EXPECT_EQ(UpgradeConstants::getUpgradeTitle(9), "N/A");
}

}  // namespace
}  // namespace trx
