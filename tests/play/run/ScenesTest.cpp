/*
 * Runs the title and garage scenes on a blank screen and checks how vehicles move and rest, which
 * buttons appear and how they slide. A test first stores the player's vehicle or number of games
 * where it matters, then calls show(), which hands a new scene to the engine and starts it. The
 * checks that follow read the scene's own objects after a set wait.
 */
#include "game/display/ui/driver/CurrentPlayerInfoButton.hpp"
#include "game/display/ui/upgrade/UpgradeInfoButton.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/level/MainScreenLevel.hpp"
#include "game/level/VehiclePickLevel.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/parts/WheelPart.hpp"
#include "kelve/Game.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/screen/Screen.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Snapshot.hpp"
#include "play/run/RunFixture.hpp"

#include <cstdlib>

namespace trx {
namespace {

using namespace testing;

/// Shows the scenes by themselves, without the screens that host them in the game.
class Scenes : public RunFixture {
protected:
    void SetUp() override {
        game.boot();
        Game::screenManager()->registerPersistentScreen("blank", make<Screen>());
        Game::screenManager()->changeScreenTo("blank");
        game.untilScreen("blank");
    }

    // The local handle ends with this call, so the returned reference relies on the engine holding
    // the scene; use it only until the next show() puts another in its place.
    template <class T>
    T& show() {
        const auto scene = make<T>(nullptr);
        KelvEngine::getInstance().setState(scene);
        KelvEngine::getInstance().setPlaying(true);
        game.wait();
        return *scene;
    }

    /// With TRUNDLAX_PICTURES set to a folder, saves a picture there.
    void picture(const std::string& name) {
        if (const char* folder = std::getenv("TRUNDLAX_PICTURES")) {
            game.screenshot().savePng(std::string(folder) + "/" + name + ".png");
        }
    }

    // Looks at direct children only and keeps their order, so an index into the result follows the
    // scene's child order.
    template <class T>
    static std::vector<T*> childrenOf(const Sprite& scene) {
        std::vector<T*> found;
        for (DisplayObject* child : scene.children()) {
            if (auto* wanted = dynamic_cast<T*>(child)) found.push_back(wanted);
        }
        return found;
    }
};

TEST_F(Scenes, TheTitleSceneDrivesItselfWithEveryVehicle) {
    game.keyDown(Key::Left);  // which it ignores
    for (const std::string& id : VehiclePresets::list()) {
        SCOPED_TRACE(id);
        PlayerData::current().setCurrentVehicleID(id);
        MainScreenLevel& scene = show<MainScreenLevel>();
        const DisplayObject& title = *scene.children().back();
        // The title starts 500 left of its rest, at x -274, and must be read before the long wait
        // below lets it slide to 226.
        EXPECT_EQ(title.x(), 226 - 500);
        game.wait(600);
        picture("title-" + id);
        // The left key has been down since before the loop, so getting beyond x 3300 also shows
        // that the key has no effect.
        EXPECT_GT(scene.vehicle()->objectPosition().x, 1300 + 2000);
        EXPECT_LT(std::abs(scene.vehicle()->vehicleRotation()), 1);
        EXPECT_EQ(title.bounds(), (Rectangle{226, 15, 400, 120}));
        EXPECT_EQ(title.filter(), nullptr);
    }
    EXPECT_EQ(coins(), 1000);
}

TEST_F(Scenes, EveryVehicleStandsStillOnTheGarageFloor) {
    game.keyDown(Key::Right);  // which it ignores
    VehiclePickLevel& garage = show<VehiclePickLevel>();
    for (const std::string& id : VehiclePresets::list()) {
        SCOPED_TRACE(id);
        PlayerData::current().setCurrentVehicleID(id);
        garage.spawnVehicle(id);
        const Vehicle& vehicle = *garage.vehicle();
        const double startX = vehicle.objectPosition().x;
        game.wait(240);
        const Point rest = vehicle.objectPosition();
        // Asking again for the vehicle that already stands there must not drop it anew: the
        // reference taken before this call is still the one measured, and it may differ from its
        // rest by less than 1.
        garage.spawnVehicle(id);
        game.wait(1200);
        picture("garage-" + id);
        EXPECT_LT((vehicle.objectPosition() - rest).length(), 1);
        EXPECT_NEAR(rest.x, startX, 15);
        for (const WheelPart* wheel : vehicle.rig()->wheels()) {
            // A wheel's y is its centre, so half its height is added to reach the ground: a wheel
            // 60 high at y 310 touches 340, which is the floor.
            EXPECT_NEAR(wheel->y() + wheel->view()->localBounds().height / 2, 480 - 140, 4);
        }
    }
}

// The driver's button pulses in the game in which it first shows.
TEST_F(Scenes, TheGarageOffersMoreAsGamesArePlayed) {
    const struct {
        int games, upgrades, driverButtons;
        bool pulsing;
    } cases[] = {{1, 0, 0, false}, {2, 5, 0, false}, {3, 5, 0, false}, {4, 5, 1, true}, {5, 5, 1, false}};
    for (const auto& [games, upgrades, driverButtons, pulsing] : cases) {
        SCOPED_TRACE(games);
        UserData::current().setGamesPlayed(games);
        VehiclePickLevel& garage = show<VehiclePickLevel>();
        EXPECT_THAT(childrenOf<UpgradeInfoButton>(garage), SizeIs(upgrades));
        const auto driverButton = childrenOf<CurrentPlayerInfoButton>(garage);
        ASSERT_THAT(driverButton, SizeIs(driverButtons));
        // The filter is the sign of the pulse, and it is read only after a few steps of the scene.
        // With no driver button the loop below checks nothing.
        game.wait(3);
        for (const CurrentPlayerInfoButton* button : driverButton) EXPECT_EQ(button->filter() != nullptr, pulsing);

        std::string raised;
        garage.onGameEvent_Sig.add(this, [&](std::string_view id, bool, const Value&) { raised = id; });
        // This opens the driver window in the first three cases too, where there is no driver
        // button to press.
        game.tap({420, 240});
        EXPECT_EQ(raised, "DriverPickWindow");
    }
}

TEST_F(Scenes, TheUpgradesRiseFromTheLeftAndAQuickExitWins) {
    UserData::current().setGamesPlayed(2);
    VehiclePickLevel& garage = show<VehiclePickLevel>();
    const auto row = childrenOf<UpgradeInfoButton>(garage);
    // Taken before setBtnsToAnimIn() moves the row away, as the height that the buttons must come
    // back to.
    const double restY = row[0]->y();
    EXPECT_EQ(row[1]->upgradeID(), 5);
    // The row is centred on a stage 853 wide: if the last button ends at 753, the first must start
    // at 100.
    EXPECT_NEAR(row[0]->x(), 853 - row[4]->bounds().right(), 1);

    garage.setBtnsToAnimIn();
    garage.animateBtnsIn(0.3, 0.2, 1);
    game.wait(70);
    // Smaller y is higher. The first button leads the second while the last still waits at 480; 30
    // later the last has arrived too.
    EXPECT_LT(row[0]->y(), row[1]->y());
    EXPECT_EQ(row[4]->y(), 480);
    game.wait(30);
    EXPECT_EQ(row[4]->y(), restY);

    garage.animateBtnsIn(0.3, 0.2, 1);
    // Called while the entry has only just been asked for. The exit must cancel it, or the buttons
    // would end at restY instead of 480.
    garage.animateBtnsOut(0.3, 0.2, 0);
    game.wait(120);
    EXPECT_EQ(row[0]->y(), 480);
}

}  // namespace
}  // namespace trx
