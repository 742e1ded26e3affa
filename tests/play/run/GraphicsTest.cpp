/*
 * Plays the same scenes under four graphics settings and checks that effects appear, follow the
 * vehicle and vanish, that a long run does not pile up objects, and that frame rates are kept.
 * Graphics stores its row of settings before the run starts, and the helpers it shares find
 * effects by walking through what the stage shows. Waits are often worked out from the frame rate,
 * so that each setting gets the same playing time. WideView and Fireball are fixtures of their
 * own, for the edge of the ground on a very wide stage and for the first explosion.
 */
#include "game/display/fx/EffectTextures.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/terrain/grass/MovingGrass.hpp"
#include "game/objects/terrain/ground/SurfaceImagePool.hpp"
#include "game/objects/terrain/ground/TerrainPolygonPool.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/parts/WheelPart.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/physics/FRIMPhysics.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ImageSequence.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Space.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/scene/Camera.hpp"
#include "play/run/RunFixture.hpp"

namespace trx {
namespace {

// One row of settings. The first four members give the test its name and the stored choices;
// framesPerSecond is the rate expected from them, kept apart because the text does not always
// contain it.
struct Quality {
    const char* name;
    int grass;
    int particles;
    const char* frameRate;
    int framesPerSecond;
};

// Found by googletest through the namespace of Quality, so it has to stay here. The text also
// becomes part of the test's name, which is why names must be unique and free of spaces.
void PrintTo(const Quality& quality, std::ostream* out) {
    *out << quality.name;
}

class Graphics : public RunFixture, public testing::WithParamInterface<Quality> {
protected:
    void SetUp() override {
        const std::string settings = "ZMB.default._grsData";
        // Stored before startGame, so that the run is built with these settings from its first
        // frame.
        game.store(settings, "grassSett", GetParam().grass);
        game.store(settings, "partSett", GetParam().particles);
        game.store(settings, "fpsSett", GetParam().frameRate);
        startGame(10);
    }

    /// Plays on, then sends a frame all the way to the GPU.
    void play(int frames) {
        game.wait(frames);
        game.screenshot();
    }

    // Fills the meter in one go and presses the button that a full meter shows. It must not be
    // called while a turbo runs, as the charge would be lost and there would be no button.
    void fireTurbo() {
        run().turboMode()._addBonus(TurboMode::BONUS_NEED);
        game.press("turboBtn");
    }

    static std::vector<Point> wheelFlares() {
        std::vector<Point> places;
        for (DisplayObject* object : shownIn(Stage::getInstance())) {
            const auto* image = dynamic_cast<Image*>(object);
            // Flares are plain images, so the shared flare texture is what tells them apart. The
            // places returned are the images' own positions, which the test compares directly with
            // those of the wheels.
            if (image && image->texture() == EffectTextures::getInstance().extraFlare)
                places.push_back(image->position());
        }
        return places;
    }

    /// What a run holds at one moment; none of it may keep growing as the run goes on.
    struct Census {
        std::size_t bodies, images;
        int objects, groundPieces;
    };

    Census census() const {
        // The lambda takes itself as a parameter so that it can call itself. It counts the root
        // and everything below it, whether shown or hidden, so forgotten invisible images are
        // found too.
        const auto countUnder = [](auto& self, const DisplayObject& root) -> std::size_t {
            std::size_t count = 1;
            if (const auto* container = dynamic_cast<const Sprite*>(&root)) {
                for (const DisplayObject* child : container->children()) count += self(self, *child);
            }
            return count;
        };
        // The values must keep the order of the members of Census. Both ground pools are added
        // into one number.
        return {run().physics()->space().bodies().size(), countUnder(countUnder, Stage::getInstance()),
                run().numObjects(),
                TerrainPolygonPool::getTerrainPolygonPool().size() + SurfaceImagePool::getSurfaceImagePool().size()};
    }

    static int fireballs() {
        const auto isFireball = [](DisplayObject* object) { return dynamic_cast<ImageSequence*>(object) != nullptr; };
        return static_cast<int>(std::ranges::count_if(shownIn(Stage::getInstance()), isFireball));
    }
};

TEST_P(Graphics, EffectsLastThroughATurboACrashARespawnAndTheEndOfTheScene) {
    // Only the highest particle setting has flares, one for each of the two driven wheels.
    const std::size_t flares = GetParam().particles == 4 ? 2 : 0;
    EXPECT_EQ(run().terrain()->movingGrass() != nullptr, GetParam().grass > 1);

    game.keyDown(Key::Right);
    play(25);
    fireTurbo();
    play(25);
    game.keyUp(Key::Right);
    EXPECT_EQ(wheelFlares().size(), flares);

    crash();
    // A third of a second is 10, 13 or 20 frames depending on the rate, so every setting is looked
    // at about equally far into the explosion.
    play(GetParam().framesPerSecond / 3);
    EXPECT_GE(fireballs(), 2);

    // The respawn replaces the wreck while the turbo still burns. The turbo has to go on, with its
    // flares on the new vehicle.
    run().respawnVehicle(300, -600);
    play(30);
    ASSERT_TRUE(vehicle()._isTurboModeActive());
    EXPECT_EQ(wheelFlares().size(), flares);
    for (const Point flare : wheelFlares()) {
        EXPECT_LT(std::min((flare - vehicle().motorWheel1()->position()).length(),
                           (flare - vehicle().motorWheel2()->position()).length()),
                  30)
            << "the flares move to the new wheels";
    }
    // Part of the turbo has already passed, so its full length is more than enough, and 50 frames
    // are added for the effects to disappear.
    play(TurboMode::ACTIVE_TIME_TOTAL + 50);
    EXPECT_EQ(wheelFlares().size() + fireballs(), 0u);

    // The scene ends with flares burning, and with explosions both under way and still to come.
    fireTurbo();
    crash();
    play(5);
    ASSERT_GE(fireballs(), 1);
    // Changes the level without tidying up first. Whatever the old scene still had burning or
    // planned must not turn up in the new one.
    game.startRun("lvl_04");
    play(90);
    EXPECT_EQ(wheelFlares().size() + fireballs(), 0u);
}

TEST_P(Graphics, NothingPilesUpOverALongRunWithPickUpsTurbosCrashesAndRespawns) {
    const auto setDownNear = [&](double goal) {
        // Travels in steps of 300, one a frame, so that the camera and the ground can keep up.
        // From 2000 to 27000 that makes 83 steps, and the last stretch is done in one move.
        for (double along = x(); std::abs(goal - along) > 300; along += goal > along ? 300 : -300) {
            run().moveVehicle(along, -3500);  // over the highest hills
            game.wait();
        }
        run().moveVehicle(goal, -3500);
        game.wait(20);  // for the camera, and the ground that follows it
        const Point start = run().terrain()->getTerrainGenenerator().getNearestVerticle(goal);
        run().respawnVehicle(static_cast<int>(start.x), static_cast<int>(start.y) - 80);
    };
    const auto playALeg = [&](double from) {
        setDownNear(from);
        // At 30 and 40 frames a second a leg is shorter than a turbo, so every other leg begins with the last one
        // still burning: the charge offered then is lost, no button shows, and the leg drives on that turbo.
        run().turboMode()._addBonus(TurboMode::BONUS_NEED);
        // Started directly and not by the button, which is missing in the legs that begin with a
        // turbo still burning.
        run().turboMode()._active();
        // Each respawn comes within the three seconds that a wreck is shown for, so no continue is offered.
        const int second = GetParam().framesPerSecond;
        game.keyDown(Key::Right);
        game.wait(second * 3 / 2);
        game.keyUp(Key::Right);
        setDownNear(x());
        game.wait(second);
        crash();
        game.wait(second / 3);
        setDownNear(x());
        // Inside a lambda a failed assertion leaves only this leg, and the legs after it are still
        // played.
        ASSERT_EQ(game.windowName(), "");
    };
    const auto lookAroundAt = [&](double place) {
        setDownNear(place);
        game.wait(90);
        return census();
    };

    for (double from = 2000; from < 60000; from += 25000) playALeg(from);
    // Taken after three legs, from 2000, 27000 and 52000, when what is made once and then reused
    // has had its chance to appear. The later count is made at the same place, as the ground and
    // its coins differ from place to place.
    const Census early = lookAroundAt(27000);
    for (double from = 60000; from < 130000; from += 25000) playALeg(from);
    const int groundPieces = census().groundPieces;
    for (double from = 130000; from < 300000; from += 25000) playALeg(from);
    EXPECT_EQ(census().groundPieces, groundPieces) << "the ground's pools have grown to what the roughest hills take";
    const Census late = lookAroundAt(27000);

    // Shows that the legs really picked coins up; otherwise the comparison would say nothing about
    // pick-ups.
    EXPECT_GT(stats().currencyCoinsCollected, 0);
    // The same place shows the same ground, no more coins than before and as much smoke.
    EXPECT_LE(late.bodies, early.bodies);
    EXPECT_LE(late.objects, early.objects);
    EXPECT_LE(late.images, early.images + 10);
}

TEST_P(Graphics, TheTurboMeterAndItsButtonCarryOnThroughContinues) {
    const TurboMode& turbo = run().turboMode();
    const auto continueAfterACrash = [&] {
        // Goes another 32000 each time, far enough for the crash to be followed by an offer.
        carryTo(x() + 32000);
        crash();
        game.untilWindow("PayToContinueWindow");
        game.press("continueBtn");
        game.untilWindow("");
    };

    run().turboMode()._addBonus(TurboMode::BONUS_NEED);
    continueAfterACrash();
    ASSERT_NE(game.findButton("turboBtn"), nullptr) << "a full meter stays full, and its button stays";
    game.press("turboBtn");
    continueAfterACrash();
    EXPECT_TRUE(vehicle()._isTurboModeActive()) << "the new vehicle takes over the running turbo";
    EXPECT_EQ(game.findButton("turboBtn"), nullptr);

    // Charge offered while the turbo runs is lost, so the button only comes back once the meter has filled again.
    run().turboMode()._addBonus(TurboMode::BONUS_NEED);
    // The wait may take no longer than one full turbo. Needing more would mean that the charge
    // offered above had lengthened it.
    game.waitUntil(
        "the turbo to run out", [&] { return !turbo._isActivated; }, TurboMode::ACTIVE_TIME_TOTAL);
    EXPECT_EQ(turbo._currentBonus, 0);
    EXPECT_EQ(game.findButton("turboBtn"), nullptr);
    run().turboMode()._addBonus(TurboMode::BONUS_NEED);
    game.wait();
    EXPECT_NE(game.findButton("turboBtn"), nullptr);
}

TEST_P(Graphics, TheRunKeepsTheChosenFrameRateButItsWindowsTheFullOne) {
    EXPECT_EQ(FrameLoop::getInstance().frameRate(), GetParam().framesPerSecond);
    // Comparing with a std::string compares the letters; two plain char pointers would be compared
    // by address.
    EXPECT_EQ(run().physics()->useFRIM(), GetParam().frameRate == std::string("FRIM"));

    game.keyDown(Key::Right);
    // Two seconds of driving at any rate, so the distance expected below can be the same for all
    // four settings.
    play(2 * GetParam().framesPerSecond);
    EXPECT_GT(x(), 800) << "the engine pushes once a frame, so the lower rates pull away more gently";

    game.press("WND_OPTIONS");
    game.untilWindow("OptionsWindow");
    EXPECT_EQ(FrameLoop::getInstance().frameRate(), 60);
    if (const MovingGrass* grass = run().terrain()->movingGrass()) {
        EXPECT_FALSE(grass->animationEnabled());
    }
    game.press("close_WND");
    game.untilWindow("");
    EXPECT_EQ(FrameLoop::getInstance().frameRate(), GetParam().framesPerSecond);
}

/// The widest stage there is, in a window of a 21:9 monitor.
class WideView : public RunFixture {
protected:
    WideView() : RunFixture(HarnessOptions{.launch = {.window = {2100, 900}}}) {}
};

TEST_F(WideView, NeverShowsAnEndOfTheGroundAtTopSpeed) {
    startGame(10);
    ASSERT_EQ(Stage::getInstance().stageWidth(), 1000);
    double widest = 0;
    for (int frame = 0; frame < 400 && !HasFailure(); ++frame) {
        for (VehiclePartWithShapes* part : vehicle().rig()->parts()) {
            // Set again in every frame and for every part, so that neither the ground nor the
            // joints slow the vehicle down. The vertical speed is kept, so it still follows the
            // hills.
            part->body()->setVelocity({1000, part->body()->velocity().y});  // beyond what any vehicle reaches
        }
        game.wait();
        std::optional<Rectangle> ground;
        for (const physics::Body* body : run().physics()->space().bodies()) {
            if (body->type() == physics::BodyType::Static)
                ground = ground.value_or(body->bounds()).united(body->bounds());
        }
        const Rectangle view = run().camera().visibleArea();
        widest = std::max(widest, view.width);
        ASSERT_GE(ground->right(), view.right()) << "at x " << x() << " the ground ends in view";
        // Only a left end beyond 0 is checked, as the ground has its true beginning at or before
        // that point.
        if (ground->x > 0) {
            ASSERT_LE(ground->x, view.x) << "at x " << x() << " the ground starts in view";
        }
    }
    // Twice the stage's width of 1000. Without this the test could pass with a view that never
    // grew wide enough to reach the ends.
    EXPECT_NEAR(widest, 2000, 1) << "zoomed out all the way";
}

class Fireball : public RunFixture {
protected:
    void SetUp() override { startGame(10); }

    // Returns null while no explosion is shown, which the wait in the test relies on.
    static ImageSequence* firstShown() {
        for (DisplayObject* object : shownIn(Stage::getInstance())) {
            if (auto* fireball = dynamic_cast<ImageSequence*>(object)) return fireball;
        }
        return nullptr;
    }
};

// The menus never hold its pictures (Road); a run reads them ahead, and the first crash must not wait for them.
TEST_F(Fireball, TheFirstShowsInItsOwnFrame) {
    const Texture& pictures = AAssets::getAtlas("blasts")->texture();
    crash();
    ImageSequence* fireball = nullptr;
    game.waitUntil(
        "a fireball", [&] { return (fireball = firstShown()) != nullptr; }, 60);
    // Two pictures of the scene are compared, with the fireball shown and hidden. If its texture
    // were not ready, both would look the same.
    const Snapshot shown = game.screenshot();
    fireball->setVisible(false);
    EXPECT_NE(game.screenshot().pixels, shown.pixels) << "the fireball drew nothing";
    EXPECT_NE(pictures.handle(), 0u);
}

// Windy and Highest share the full particles and 60 frames a second, but differ in grass and in
// the FRIM physics.
INSTANTIATE_TEST_SUITE_P(Settings, Graphics,
                         testing::Values(Quality{"Lowest", 1, 0, "30 Fps", 30}, Quality{"Still", 2, 2, "40 Fps", 40},
                                         Quality{"Windy", 3, 4, "60 Fps", 60}, Quality{"Highest", 4, 4, "FRIM", 60}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace trx
