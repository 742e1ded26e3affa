/*
 * Walks the drivers, vehicles, tracks, upgrades and bonuses on offer and checks that whatever an
 * entry refers to is there. The first test asks for the pictures and texts and then requires
 * MissingContent to have no names. The second asks each table whether it holds an entry's own row,
 * because a lookup alone would hide a gap behind the fallback figures. Both wait for the user data
 * to exist before they read anything.
 */
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/vehicles/UpgradeConstants.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/terrain/grass/GrassGeneratorSettings.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "kelve/Game.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/MissingContent.hpp"
#include "support/GameFixture.hpp"

#include <algorithm>
#include <set>

namespace trx {
namespace {

using CatalogueAssets = GameFixture;

// Prints the name on failure, since several textures are checked in one call.
void lookUp(const std::vector<std::string>& textureNames) {
    for (const std::string& name : textureNames) EXPECT_TRUE(AAssets::getTexture(name)) << name;
}

TEST_F(CatalogueAssets, EveryPictureAndTextThatTheyNameExists) {
    game.waitUntil("the start-up", [] { return Game::userData() != nullptr; });

    // A set, because drivers can share a bonus and the bonuses for sale are added further down.
    // The texts are then checked once for each bonus.
    std::set<std::string> heldBonuses;  // a driver's info window names each of them
    for (const std::string& id : DriverPresets::list()) {
        const Driver& driver = *DriverPresets::getDriver(id);
        lookUp({driver.headTextureName, driver.bodyTextureName, driver.armTextureName});
        heldBonuses.insert(driver.defaultBonuses().begin(), driver.defaultBonuses().end());
    }
    for (const VehicleProperties* vehicle : VehiclePresets::getCachedVehiclesInArray())
        lookUp({vehicle->previewTextureName});
    for (const LevelSettings* track : LevelPresets::getAllLevels()) {
        // An assertion that ends the test, as the next line dereferences the settings.
        ASSERT_TRUE(track->terrainSettings()) << track->ID;
        const auto& terrain = *track->terrainSettings();
        lookUp({track->previewTextureName, terrain.baseTerrainTextureName, terrain.baseSurfaceTextureName,
                terrain.skyTexture});
        // The braces copy the three name lists into a temporary, so they must all have the same
        // type.
        for (const auto& names : {terrain.wordBigParticles, terrain.wordSmallParticles, terrain.massParticles})
            lookUp(names);
        EXPECT_TRUE(GrassGeneratorSettings::getCachedSettings(terrain.grassGenID));
    }
    // Upgrade kinds count from 1, and kindCount itself is a valid kind.
    for (int kind = 1; kind <= UpgradeConstants::kindCount; ++kind) {
        EXPECT_TRUE(UpgradeConstants::getUpgradeTexture(kind));
        EXPECT_NE(UpgradeConstants::getUpgradeTitle(kind), "");
        EXPECT_NE(UpgradeConstants::getUpgradeDescription(kind), "");
    }
    for (const std::string& bonus : DriverBonuses::getBonusIDsForPurchase()) {
        heldBonuses.insert(bonus);
        // A short title of just "+ 1% " has the figure but no words for what it raises.
        EXPECT_NE(DriverBonuses::getBonusShortTitle(bonus), "+ 1% ") << bonus;
    }
    for (const std::string& bonus : heldBonuses) {
        EXPECT_TRUE(DriverBonuses::getBonusTexture(bonus));
        EXPECT_NE(DriverBonuses::getBonusTitle(bonus), "");
        EXPECT_NE(DriverBonuses::getBonusDescription(bonus), "");
    }
    // Has to follow all the lookups above, as it judges what they left behind. Comparing with an
    // empty vector makes a failure print the missing names.
    EXPECT_EQ(MissingContent::names(), std::vector<std::string>{});

    EXPECT_EQ(DriverPresets::getDriverName("dm"), "Mason");
    EXPECT_EQ(VehiclePresets::getVehicleName("MUSTANG_GOLD"), "Golden Muscle");
    // An unknown ID or kind gives "N/A", not an empty string, so the checks against "" above would
    // not notice one. These lookups come after the missing-content check and cannot affect it.
    EXPECT_EQ(DriverBonuses::getBonusSpecialDescription("_dr_exp"), "N/A");
    EXPECT_EQ(UpgradeConstants::getUpgradeTitle(9), "N/A");
}

TEST_F(CatalogueAssets, EveryEntryHasARowOfItsOwnInEveryTable) {
    // A row that is missing falls back on the figures of "any other id" without a word, so this walks the catalogue
    // itself and asks each table whether it holds a row of its own.
    game.waitUntil("the start-up", [] { return Game::userData() != nullptr; });
    VehicleDefinitionBank& bank = VehicleDefinitionBank::getInstance();

    // Never offered, so their levels cost what any other id's do.
    const std::set<std::string> pricedAsAnyOther{VehiclePresets::TRUCK, VehiclePresets::TRUCK_GOLD};
    std::set<std::string> catalogue;
    for (const VehicleProperties* vehicle : VehiclePresets::getCachedVehiclesInArray()) {
        const std::string& id = vehicle->vehicleID;
        SCOPED_TRACE(id);
        catalogue.insert(id);
        EXPECT_NE(vehicle->name, "");
        EXPECT_NE(Game::optionalText(id), "");
        // Holds in both directions: a vehicle without a price row fails, and so does one in the
        // set above that has been given a row. Whoever prices the truck must also take it out of
        // the set.
        EXPECT_EQ(UpgradeConstants::hasOwnPrice(id), !pricedAsAnyOther.contains(id));
        // Vehicles come in pairs: for MUSTANG as for MUSTANG_GOLD, both the base and the base with
        // "_GOLD" must be in the catalogue.
        EXPECT_TRUE(VehiclePresets::getVehicleProperties(std::string(VehiclePresets::baseOf(id))));
        EXPECT_TRUE(VehiclePresets::getVehicleProperties(std::string(VehiclePresets::baseOf(id)).append("_GOLD")));
    }
    // The list of IDs may not name a vehicle that the cached array lacks.
    for (const std::string& id : VehiclePresets::list()) EXPECT_TRUE(catalogue.contains(id)) << id;

    // The editor's vehicles too: each has its figures and its table, and every part a picture.
    const std::vector<std::string> premade = VehicleDefinitionBank::premadeIDs();
    // Every vehicle of the catalogue needs a premade definition, but there may be more definitions
    // than catalogue entries, so the loop below goes over the longer list.
    for (const std::string& id : catalogue) EXPECT_NE(std::ranges::count(premade, id), 0) << id;
    for (const std::string& id : premade) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(VehicleStats::hasOwnRow(id));
        const auto definition = bank.getExistingVehicleDef(id);
        // The loop below dereferences the definition, so a missing one has to end the test here.
        ASSERT_TRUE(definition);
        for (const std::string& part : definition->getIDs()) {
            lookUp({definition->getPartDefWithShapeFromID(part)->textureName});
        }
    }

    for (const LevelSettings* track : LevelPresets::getAllLevels()) {
        SCOPED_TRACE(track->ID);
        EXPECT_NE(track->name, "");
        const auto terrain = track->terrainSettings();
        ASSERT_TRUE(terrain);
        // The terrain refers to its shape settings by ID, so a mistyped ID would show up only
        // here.
        EXPECT_TRUE(QuarterCosineTerrainSettings::hasLocalSet(terrain->extendedTerrainID));
    }

    for (const std::string& id : DriverPresets::list()) {
        SCOPED_TRACE(id);
        EXPECT_NE(DriverPresets::getDriverName(id), "");
        EXPECT_NE(DriverPresets::getDriverBaseTextureName(id), "");
        for (const std::string& bonus : DriverPresets::getDriver(id)->defaultBonuses()) {
            // Asks whether the bonus is known at all, which the title checks in the first test
            // cannot tell from a fallback text.
            EXPECT_TRUE(DriverBonuses::exists(bonus)) << bonus;
        }
    }
    for (const std::string& bonus : DriverBonuses::getBonusIDsForPurchase()) EXPECT_TRUE(DriverBonuses::exists(bonus));
}

}  // namespace
}  // namespace trx
