/*
 * Works the vehicle editor as a user would, by its labels, and compares the result with the live
 * definitions in VehicleDefinitionBank. Panels keep edits to themselves until Save writes them
 * into the shared definition, so the tests look at the definition both before and after that tap.
 * The blueprint preview is checked through its sprite lists, where bodies come before wheels and
 * distance joints before line joints. One test leaves the window out and runs the two edit panels
 * directly on a VehicleSharedData.
 */
#include "game/display/ui/vehicleEdit/panels/PartEditPanel.hpp"
#include "game/display/ui/vehicleEdit/panels/ShapesEditPanel.hpp"
#include "game/display/ui/vehicleEdit/panels/preview/IVehiclePartSprite.hpp"
#include "game/display/ui/vehicleEdit/panels/preview/VehiclePreviewPanel.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "game/window/VehicleEditWindow.hpp"
#include "harness/EditorDriver.hpp"
#include "kelve/screen/Screen.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Device.hpp"
#include "platform/ui/List.hpp"
#include "support/GameFixture.hpp"

namespace trx {
namespace {

// The returned pointers share the vehicle's own parts, so a panel that saves into one changes the
// vehicle itself.
std::vector<std::shared_ptr<VehiclePartDefinition>> partsOf(const VehicleDef& vehicle) {
    std::vector<std::shared_ptr<VehiclePartDefinition>> parts{vehicle.exhaust()};
    // The fold over the comma operator inserts the lists one after another, in the order they are
    // passed. Each joint type has its own list, so a new type must be added to the call below or
    // its parts go unchecked.
    const auto append = [&](const auto&... lists) { (parts.insert(parts.end(), lists.begin(), lists.end()), ...); };
    append(vehicle.bodies(), vehicle.wheels(), vehicle.distanceJoints(), vehicle.lineJoints(), vehicle.pivotJoints(),
           vehicle.weldJoints(), vehicle.angleJoints(), vehicle.motorJoints());
    return parts;
}

/// The editor over the title screen, by itself.
class EditorTest : public GameFixture {
protected:
    void SetUp() override { game.boot(); }

    void open() {
        game.screen()->openExternalWindow(make<VehicleEditWindow>());
        game.untilWindow("VehicleEditWindow");
    }
    void openMustang() {
        open();
        editor.tap("MUSTANG");
    }
    // Looked up afresh on each call, so after the definition is deleted and opened again this
    // gives the new one. A reference kept from before the deletion must not be used.
    static VehicleDef& mustang() { return *VehicleDefinitionBank::getInstance().getExistingVehicleDef("MUSTANG"); }
    // The label follows the current objectID, so a rename changes which text the row is looked up
    // by.
    static std::string wheelRow(std::size_t index) { return "[Wheel] " + mustang().wheels().at(index)->objectID; }
    VehiclePreviewPanel& preview() { return *findAll<VehiclePreviewPanel>(*game.window()).at(0); }

    EditorDriver editor{game};
};

// Opens a panel on the current part and presses Save without touching a field. The shared data has
// to be set before validate(), and Save is the first button among the header's right-hand items.
template <class Panel>
void openAndSave(VehicleSharedData& shared) {
    const auto panel = make<Panel>();
    panel->panelSharedData = &shared;
    panel->validate();
    findAll<ui::Button>(panel->header().rightItems()).at(0)->triggered.dispatch();
    panel->dispose();
}

TEST_F(EditorTest, AnUntouchedSaveChangesNoPartOfAnyVehicle) {
    const auto shared = make<VehicleSharedData>();
    int saves = 0;
    shared->onVehiclePartChanged_Sig.add(this, [&] { ++saves; });
    for (const char* suffix : {"", "_GOLD"}) {
        for (const std::string id :
             {"MUSTANG", "MOTORBIKE", "BUGGY", "DRAGSTER", "ATV", "MONSTERTRUCK", "TRUCK", "TRAIN", "TRACTOR"}) {
            shared->vehicleDef = VehicleDefinitionBank::getInstance().getExistingVehicleDef(id + suffix);
            for (const auto& part : partsOf(*shared->vehicleDef)) {
                // A plain copy taken before the panels open, so that later writes to the part
                // cannot change it.
                const Value before = part->toStored().toPlain();
                const int savesBefore = saves;
                shared->currentPart = part;
                openAndSave<PartEditPanel>(*shared);
                openAndSave<ShapesEditPanel>(*shared);
                // Proves that both panels really saved. Without this the comparison below would
                // also pass if the button did nothing.
                EXPECT_EQ(saves, savesBefore + 2);
                EXPECT_TRUE(part->toStored().toPlain() == before) << id << suffix << ' ' << part->objectID;
            }
            game.wait();
        }
    }
}

TEST_F(EditorTest, OnlySaveWritesAndEscapeGoesBackOneStep) {
    openMustang();
    const MotorJointDef& motor = *mustang().motorJoints().at(0);
    // A copy, while motor above refers to the live definition that Save writes to.
    const MotorJointDef before = motor;
    editor.tap("[MotorJoint] " + motor.objectID);
    editor.type("maxAngVel", "33.3");
    editor.toggle("brake enabled");
    editor.pick("Joined Object ID", "chassis");
    EXPECT_EQ(motor.maxAngularVelocity, before.maxAngularVelocity);
    editor.type("Rate", "7");
    editor.tap("Save");
    // The typed 33.3 is stored as 33.5, the nearest half, while the 7 typed for the rate is stored
    // as it is.
    EXPECT_EQ(motor.maxAngularVelocity, 33.5);
    EXPECT_EQ(motor.rate, 7);
    EXPECT_NE(motor.brakeEnabled, before.brakeEnabled);
    EXPECT_EQ(motor.joinedObject2ID, "chassis");

    editor.type("Rate", "8");
    editor.goBack();  // leaves the field
    editor.openPicker("Joined Object ID");
    editor.goBack();  // closes the pick list
    EXPECT_TRUE(editor.shows("Save"));
    editor.type("Rate", "9");
    // Enter already leaves the field, so the single step back that follows closes the panel. The
    // rate stays 7, since neither 8 nor 9 was saved.
    game.pressKey(Key::Enter);
    editor.goBack();
    EXPECT_TRUE(editor.shows("Spawn [MUSTANG]"));
    EXPECT_EQ(motor.rate, 7);

    editor.tap("Back");
    EXPECT_TRUE(preview().partSprites().empty());
    editor.tap("Close");
    game.untilWindow("");
}

TEST_F(EditorTest, DeleteRemovesThePartOnScreenAmongNamesakes) {
    openMustang();
    const auto first = mustang().wheels().at(0);
    editor.tap(wheelRow(1));
    // Both wheels now have the same ID, so a deletion that searched by ID could take the wrong
    // one.
    editor.type("object ID", first->objectID);
    editor.tap("Save");
    editor.tap("Cancel");
    editor.tap("Refresh");
    editor.tap(wheelRow(1));
    editor.tap("Delete");
    ASSERT_EQ(mustang().wheels().size(), 1u);
    // Compares the pointers, because the IDs can no longer tell the two wheels apart.
    EXPECT_EQ(mustang().wheels().front(), first);
    EXPECT_EQ(preview().partSprites().size(), mustang().bodies().size() + 1);

    editor.tap("Delete");  // the whole definition, this time
    editor.tap("MUSTANG");
    // Deleting the definition does not remove the vehicle for good: opening it again brings back
    // both wheels.
    EXPECT_EQ(mustang().wheels().size(), 2u);
}

TEST_F(EditorTest, ANewPartGetsAnIdThatIsFree) {
    openMustang();
    // Takes PIVOT_J_0 to PIVOT_J_998 except 345, and does so with weld joints. The new pivot joint
    // finds the gap only if IDs are checked across all kinds of part and the search stays within
    // these numbers.
    for (int number = 0; number < 999; ++number) {
        if (number == 345) continue;
        mustang().weldJoints().emplace_back(std::make_shared<WeldJointDef>())->objectID = "PIVOT_J_" + toText(number);
    }
    editor.tap("+Pivot J.");
    EXPECT_EQ(mustang().pivotJoints().back()->objectID, "PIVOT_J_345");
}

TEST_F(EditorTest, ShapesAreSavedAsWrittenInTheirOrder) {
    openMustang();
    editor.tap("+Body");
    editor.tap("edit shapes");
    editor.tap("Add rectangle");
    editor.tap("Add circle");
    // Removes the circle just added, so the second rectangle is followed directly by the polygon.
    editor.tap("delete");
    editor.tap("Add polygon");
    for (const char* x : {"1", "2"}) {
        editor.tap("Add point");
        editor.type("x", x);
    }
    // With a polygon's points on screen this removes the last point, the one whose x is 2. The
    // point added next keeps its starting place of (50, 50).
    editor.tap("delete");
    editor.tap("Add point");
    const auto& shapes = mustang().bodies().back()->shapes;
    // The new body comes with one shape of its own, and the edits so far exist only in the panel.
    EXPECT_EQ(shapes.size(), 1u);
    editor.tap("Save");

    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(dynamic_cast<RectangleDef&>(*shapes[0]).topLeft.getVec2(), (Point{-10, -10}));
    EXPECT_EQ(dynamic_cast<RectangleDef&>(*shapes[1]).botRight.getVec2(), (Point{50, 50}));
    EXPECT_EQ(dynamic_cast<PolygonDef&>(*shapes[2]).vertices(), (std::vector<Point>{{1, 50}, {50, 50}}));
    // Bodies come first among the sprites, so the last body is at bodies().size() - 1, ahead of
    // the wheels.
    const IVehiclePartSprite& sprite = *preview().partSprites().at(mustang().bodies().size() - 1);
    EXPECT_EQ(sprite.bounds(), (Rectangle{-10, -10, 20, 10}));  // the two without area are not drawn
}

TEST_F(EditorTest, TheBlueprintFollowsSelectionSwitchesAndDeletion) {
    openMustang();
    const std::size_t parts = mustang().bodies().size() + mustang().wheels().size();
    ASSERT_EQ(preview().partSprites().size(), parts);
    editor.toggle("Show Textures");
    editor.toggle("Show Constraints");
    editor.tap("Refresh");
    EXPECT_FALSE(preview().partSprites().back()->textureVisible());
    EXPECT_FALSE(preview().constraintsSprites().at(0)->visible());

    // Wheels come last, so back() is the selected wheel. Everything else is dimmed to 0.3, and
    // deleting the wheel ends the selection and brings the joints back to 0.9.
    editor.tap(wheelRow(1));
    EXPECT_TRUE(preview().partSprites().back()->isSelected());
    EXPECT_EQ(preview().partSprites().front()->alpha(), 0.3);
    EXPECT_EQ(preview().constraintsSprites().at(0)->alpha(), 0.3);
    editor.tap("Delete");
    EXPECT_EQ(preview().partSprites().size(), parts - 1);
    EXPECT_EQ(preview().constraintsSprites().at(0)->alpha(), 0.9);

    // Deleting a wheel takes its own sprite away at once, but the sprites of its joints stay until
    // Refresh rebuilds the blueprint.
    const std::size_t joints = preview().constraintsSprites().size();
    editor.tap("Refresh");
    EXPECT_LT(preview().constraintsSprites().size(), joints);  // those of the deleted wheel
}

TEST_F(EditorTest, AJointUnderOneUnitIsNotDrawnButEverythingElseIs) {
    openMustang();
    const auto setLimits = [&](const std::string& row, const char* min, const char* max) {
        editor.tap(row);
        editor.type("Joint min", min);
        editor.type("Joint max", max);
        editor.tap("Save");
        editor.tap("Cancel");
    };
    // What counts is the span between the limits: 0 to 0.4 is under one unit, and so is 40 to 40,
    // although both of its limits are large.
    setLimits("[DistanceJoint] " + mustang().distanceJoints().at(0)->objectID, "0", "0.4");
    setLimits("[LineJoint] " + mustang().lineJoints().at(0)->objectID, "40", "40");
    const auto& joints = preview().constraintsSprites();
    const std::size_t line = mustang().distanceJoints().size();
    for (const bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt ? "rebuilt" : "redrawn");
        // The sprite of a joint that is not drawn stays in the list without children, so the
        // indices still match the definition. The neighbour at the next index shows that only the
        // short joint is left out.
        EXPECT_EQ(joints.at(0)->numChildren(), 0);
        EXPECT_GT(joints.at(1)->numChildren(), 0);
        EXPECT_EQ(joints.at(line)->numChildren(), 0);
        EXPECT_GT(joints.at(line + 1)->numChildren(), 0);
        // The first pass sees the sprites as Save redrew them, the second as Refresh rebuilt them.
        editor.tap("Refresh");
    }
}

TEST_F(EditorTest, OnAPhoneAListComesBackWhereItWasLeft) {
    ui::Device::getInstance().isTablet = false;
    openMustang();
    // Searched for on each use, so that it is the list of the screen now showing.
    const auto list = [&]() -> ui::List& { return *findAll<ui::List>(*game.window()).at(0); };
    editor.tap("[Exhaust]");
    EXPECT_FALSE(editor.shows("Delete"));
    game.pressKey(Key::Escape);
    // The exhaust has the last row. Coming back selects it for a moment, and after the wait the
    // selection is gone but the scroll position remains.
    EXPECT_EQ(list().selectedIndex(), list().dataProvider()->length() - 1);
    game.wait(30);
    EXPECT_EQ(list().selectedIndex(), -1);
    // Without this the next check would also pass for a list too short to scroll, where both sides
    // are 0.
    EXPECT_GT(list().verticalScrollPosition(), 0);
    EXPECT_EQ(list().verticalScrollPosition(), list().maxScrollPosition().y);
}

}  // namespace
}  // namespace trx
