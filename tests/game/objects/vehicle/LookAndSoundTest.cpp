/*
 * Loads the game's assets into a running app, then checks how vehicles look and when their
 * collision sound is heard. Loading must be done before a test body runs, since the tests look up
 * textures and sounds by name. One test rebuilds a bench with vehicle after vehicle and compares
 * what the rig's parts show with their definitions; the other drops a single vehicle on a level's
 * terrain and listens through the shared sound manager.
 */
#include "game/assets/Assets.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "game/objects/vehicle/parts/VehiclePartWithShapes.hpp"
#include "harness/VehicleBench.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/display/Image.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx {
namespace {

class LookAndSound : public RuntimeFixture {
protected:
    void SetUp() override {
        const auto assets = make<Assets>();
        assets->init(1);
        // Loading advances with the frames, so they are run until it is done; the cap of 1000
        // turns a load that hangs into a failed assertion.
        for (int frame = 0; frame < 1000 && !assets->loaded(); ++frame) skip(1);
        ASSERT_TRUE(assets->loaded());
    }
};

TEST_F(LookAndSound, EveryPartHasItsPictureAndOnlyTheDriverChangesClothes) {
    DataStorage("__vehicle_bank").set("Vehicles", Value::list());
    auto& bank = VehicleDefinitionBank::getInstance();
    VehicleBench bench;
    for (const std::string& id : bank.vehicles()) {
        bench.build(bank.getExistingVehicleDef(id));
        bench.vehicle().changeDriverGraphic("biker");
        bench.vehicle().setColor(0xB4B4B4);
        for (const VehiclePartWithShapes* part : bench.vehicle().rig()->parts()) {
            std::string texture = part->definition().textureName;
            // Drops the last three letters and keeps the underscore: "head_max" has 8 characters,
            // so those from index 5 go and "head_biker" is expected. Other textures must stay as
            // defined.
            if (texture.ends_with("_max")) texture.replace(texture.size() - 3, 3, "biker");
            ASSERT_TRUE(part->image()) << id << " " << part->name();
            EXPECT_EQ(part->image()->texture(), AAssets::getTexture(texture)) << id << " " << part->name();
            EXPECT_EQ(part->image()->color(), 0xB4B4B4u);
        }
    }
    EXPECT_EQ(MissingContent::names(), std::vector<std::string>());
}

TEST_F(LookAndSound, AHardLandingIsHeardAndDrivingOverTheGroundsSeamsIsNot) {
    SoundManager& sounds = SoundManager::getInstance();
    for (const char* name : {"interactionBig1", "interactionSmall1", "interactionSmall2"}) {
        sounds.addSound(name, AAssets::getSound(name));
    }
    VehicleBench bench(LevelPresets::getLevelSettings("lvl_06")->terrainSettings());
    bench.build(VehicleDefinitionBank::getInstance().getExistingVehicleDef("MUSTANG"));
    bench.vehicle().moveToPosition(550, -900);
    bench.step(300);
    EXPECT_TRUE(sounds.soundIsPlaying("interactionBig1"));

    // The landing's sound may still be playing, and would be taken for one made by the drive.
    sounds.stopAll();
    bench.hold(Vehicle::CTRL_STATE_DRIVE_FRONT);
    bench.step(300);
    // Guards the check below: silence says something about seams only if the drive has left level
    // ground.
    ASSERT_NE(bench.ground().slopeAt(bench.vehicle().objectPosition().x), 0);
    EXPECT_FALSE(sounds.soundIsPlaying("interactionBig1"));
}

}  // namespace
}  // namespace trx
