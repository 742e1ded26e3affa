#include "game/display/fx/EffectTextures.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/terrain/grass/MovingGrass.hpp"
#include "game/objects/vehicle/parts/WheelPart.hpp"
#include "kelve/physics/FRIMPhysics.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ImageSequence.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "play/run/RunFixture.hpp"

namespace trx {
namespace {

struct Quality {
    const char* name;
    int grass;
    int particles;
    const char* frameRate;
    int framesPerSecond;
};

void PrintTo(const Quality& quality, std::ostream* out) {
    *out << quality.name;
}

class Graphics : public RunFixture, public testing::WithParamInterface<Quality> {
protected:
    void SetUp() override {
        const std::string settings = "ZMB.default._grsData";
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

    void fireTurbo() {
        run().turboMode()._addBonus(TurboMode::BONUS_NEED);
        game.press("turboBtn");
    }

    static std::vector<Point> wheelFlares() {
        std::vector<Point> places;
        for (DisplayObject* object : shownIn(Stage::getInstance())) {
            const auto* image = dynamic_cast<Image*>(object);
            if (image && image->texture() == EffectTextures::getInstance().extraFlare)
                places.push_back(image->position());
        }
        return places;
    }

    static int fireballs() {
        const auto isFireball = [](DisplayObject* object) { return dynamic_cast<ImageSequence*>(object) != nullptr; };
        return static_cast<int>(std::ranges::count_if(shownIn(Stage::getInstance()), isFireball));
    }
};

TEST_P(Graphics, EffectsLastThroughATurboACrashARespawnAndTheEndOfTheScene) {
    const std::size_t flares = GetParam().particles == 4 ? 2 : 0;
    EXPECT_EQ(run().terrain()->movingGrass() != nullptr, GetParam().grass > 1);

    game.keyDown(Key::Right);
    play(25);
    fireTurbo();
    play(25);
    game.keyUp(Key::Right);
    EXPECT_EQ(wheelFlares().size(), flares);

    crash();
    play(GetParam().framesPerSecond / 3);
    EXPECT_GE(fireballs(), 2);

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
    play(TurboMode::ACTIVE_TIME_TOTAL + 50);
    EXPECT_EQ(wheelFlares().size() + fireballs(), 0u);

    // The scene ends with flares burning, and with explosions both under way and still to come.
    fireTurbo();
    crash();
    play(5);
    ASSERT_GE(fireballs(), 1);
    game.startRun("lvl_04");
    play(90);
    EXPECT_EQ(wheelFlares().size() + fireballs(), 0u);
}

TEST_P(Graphics, TheRunKeepsTheChosenFrameRateButItsWindowsTheFullOne) {
    EXPECT_EQ(FrameLoop::getInstance().frameRate(), GetParam().framesPerSecond);
    EXPECT_EQ(run().physics()->useFRIM(), GetParam().frameRate == std::string("FRIM"));

    game.keyDown(Key::Right);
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

INSTANTIATE_TEST_SUITE_P(Settings, Graphics,
                         testing::Values(Quality{"Lowest", 1, 0, "30 Fps", 30}, Quality{"Still", 2, 2, "40 Fps", 40},
                                         Quality{"Windy", 3, 4, "60 Fps", 60}, Quality{"Highest", 4, 4, "FRIM", 60}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace trx
