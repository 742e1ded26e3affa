/*
 * Edits the parts of a vehicle in the middle of a run, through the editor's own buttons and
 * fields, and checks what the run makes of them. Edits go into the definition and leave the
 * running vehicle as it is; spawn() puts the edited one into the run and closes the editor. Tests
 * therefore edit first, then spawn, then drive, and open the editor again for a further round. The
 * helpers count on the editor showing the list of parts when they start.
 */
#include "game/display/fx/ParticleController.hpp"
#include "game/gameData/ParticleSettings.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/level/Level.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/parts/VehicleBodyPart.hpp"
#include "game/objects/vehicle/parts/WheelPart.hpp"
#include "game/screen/LevelScreen.hpp"
#include "harness/EditorDriver.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "platform/physics/Body.hpp"
#include "support/GameFixture.hpp"

namespace trx {
namespace {

/// A new player's run, with the editor open on the parts of the running vehicle.
class EditorInRunTest : public GameFixture {
protected:
    void SetUp() override {
        game.boot();
        game.event(ScreenNavID::CHANGE_SCREEN,
                   LevelScreen::runOn(*LevelPresets::getLevelSettings(LevelPresets::DEFAULT)));
        game.untilScreen(ScreenNavID::SCREEN_LEVEL);
        game.wait(60);
        editor.open();
        editor.tap("MUSTANG");
    }

    // Looked up afresh on each call, because a spawn changes which vehicle runs; a reference kept
    // from before it should not be used after. A cast that fails throws and so fails the test.
    Vehicle& vehicle() {
        return *dynamic_cast<Level&>(*dynamic_cast<ALevelScreen&>(*game.screen()).currentLevel()).vehicle();
    }
    double frontWheelRadius() { return vehicle().rig()->getVehiclePart("wheel1")->body()->shapes().at(0).radius; }

    /// Saves the shapes editor or the part editor, and goes one screen back.
    void saveAndLeave() {
        editor.tap("Save");
        editor.tap("Cancel");
    }
    // Goes three screens deep and comes back to the list of parts, so calls can follow one
    // another. The shapes have a Save of their own, which is why the part editor can be left with
    // Cancel alone.
    void typeFrontWheelRadius(std::string_view text) {
        editor.tap("[Wheel] wheel1");
        editor.tap("edit shapes");
        editor.type("Radius", text);
        saveAndLeave();
        editor.tap("Cancel");
    }
    void spawn() {
        editor.tap("Spawn [MUSTANG]");
        game.waitUntil("the editor to close", [&] { return game.windowName() != "VehicleEditWindow"; });
    }
    void drive(int frames) {
        game.keyDown(Key::Right);
        game.wait(frames);
        game.keyUp(Key::Right);
        game.screenshot();
        // A NaN or infinity from the physics ends up in the position, and the length covers both
        // coordinates at once.
        EXPECT_TRUE(std::isfinite(vehicle().objectPosition().length()));
    }

    EditorDriver editor{game};
};

TEST_F(EditorInRunTest, TheRunShowsWhatWasEditedAndSpawned) {
    const Point pausedAt = vehicle().objectPosition();
    const std::size_t joints = vehicle().rig()->joints().size();
    typeFrontWheelRadius("40");

    editor.tap("+Body");
    editor.type("object ID", "rack");
    editor.type("Offset", "-60");
    // The last argument picks the second field of that label, so the offset becomes (-60, -100).
    editor.type("Offset", "-100", 1);
    editor.tap("Save");
    editor.tap("edit shapes");
    editor.tap("Add circle");
    editor.type("Radius", "12");
    saveAndLeave();
    editor.tap("Cancel");

    editor.tap("+Weld J.");
    editor.pick("joined obj 1 ID", "chassis");
    editor.pick("joined obj 2 ID", "rack");
    editor.type("Anchor 1", "-60");
    editor.type("Anchor 1", "-100", 1);
    saveAndLeave();
    // Nothing has been spawned yet: the run stands still and its wheel has the old radius,
    // although 40 is already saved.
    EXPECT_EQ(vehicle().objectPosition(), pausedAt);
    EXPECT_EQ(frontWheelRadius(), 32);

    spawn();
    drive(150);
    const VehicleRig& rig = *vehicle().rig();
    EXPECT_EQ(frontWheelRadius(), 40);
    EXPECT_EQ(rig.joints().size(), joints + 1);
    const physics::Body& rack = *rig.getVehiclePart("rack")->body();
    // A new body comes with one shape, so the added circle is the second, at index 1.
    ASSERT_EQ(rack.shapes().size(), 2u);
    EXPECT_EQ(rack.shapes()[1].radius, 12);
    EXPECT_GT(vehicle().objectPosition().x, pausedAt.x + 200);
    // The weld has to hold the rack at its offset during the drive. The distance, about 116.6,
    // stays the same however the vehicle tilts, and 3 allows for some give in the joint.
    EXPECT_NEAR((rack.position() - rig.bodies().front()->body()->position()).length(), std::hypot(60, 100), 3);
}

TEST_F(EditorInRunTest, NoNumberChangesNothingAndAHugeOneIsClamped) {
    // All three go into the same field in turn, and none may replace the 32.
    for (const char* text : {"wide", "NaN", ""}) typeFrontWheelRadius(text);
    spawn();
    EXPECT_EQ(frontWheelRadius(), 32);

    editor.open();
    editor.tap("MUSTANG");
    typeFrontWheelRadius("1e300");
    game.screenshot();
    spawn();
    EXPECT_EQ(frontWheelRadius(), 10000);
    drive(120);
}

// The check here is the one in drive(): a wheel of zero density must not turn the position into
// NaN or infinity.
TEST_F(EditorInRunTest, AnEmptiedIdAndAMasslessWheelStillRun) {
    editor.tap("[Body] chassis");
    editor.type("object ID", "");
    saveAndLeave();
    editor.tap("[Wheel] wheel2");
    editor.type("Density", "0");
    saveAndLeave();
    editor.tap("+Pivot J.");  // its partners' ids are empty too
    saveAndLeave();
    editor.tap("Refresh");
    spawn();
    drive(120);
}

TEST_F(EditorInRunTest, AVehicleWithoutBodiesStillRuns) {
    for (const std::string id : {"chassis", "Max_Body", "Max_Head", "Max_Arm"}) {
        editor.tap("[Body] " + id);
        editor.tap("Delete");
    }
    spawn();
    // The wheels were not deleted, so bodies() does not count them.
    EXPECT_TRUE(vehicle().rig()->bodies().empty());
    drive(120);
}

TEST_F(EditorInRunTest, AVehicleWithoutAnExhaustRunsWithEveryEffect) {
    UserData::current().graphicSettingsData().set(ParticleSettings::PARTICLES_SETTING_PROP, 4);
    // Comes after the setting is stored, so that the new value is the one applied.
    ParticleController::applyQualitySetting();
    editor.tap("[Exhaust]");
    editor.toggle("Enabled");
    saveAndLeave();
    spawn();
    ASSERT_FALSE(vehicle().exhaustPosition());
    drive(120);  // pulls away, which lights the exhaust's flare on any other vehicle
}

TEST_F(EditorInRunTest, AShapeWithoutAreaIsLeftOutAndReported) {
    editor.tap("+Body");
    editor.type("object ID", "flat");
    editor.tap("Save");
    editor.tap("edit shapes");
    // Removes the shape a new body starts with, so that just the two without area are left and the
    // body ends up with none.
    editor.tap("delete");
    editor.tap("Add rectangle");
    editor.tap("Add polygon");
    saveAndLeave();
    editor.tap("Cancel");
    // Two shapes are left out, yet the spawn reports a single error.
    EXPECT_EQ(game.collectErrors([&] { spawn(); }).size(), 1u);
    EXPECT_TRUE(vehicle().rig()->getVehiclePart("flat")->body()->shapes().empty());
    drive(60);
}

TEST_F(EditorInRunTest, DeletingTheDefinitionLeavesTheRunningVehicleAlone) {
    const Point pausedAt = vehicle().objectPosition();
    typeFrontWheelRadius("40");
    editor.tap("Delete");
    // Closes the editor by a tap near the corner instead of a spawn, so the vehicle from before
    // the edits drives on.
    game.tap({5, 5});
    game.untilWindow("");
    drive(120);
    EXPECT_GT(vehicle().objectPosition().x, pausedAt.x + 200);

    game.event("resetVehicle");
    // Neither the saved 40 nor the deletion reaches the vehicle that a reset gives.
    EXPECT_EQ(frontWheelRadius(), 32);
}

}  // namespace
}  // namespace trx
