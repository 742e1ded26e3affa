/*
 * Follows the game from its first frame through the loading bar to the menu, and checks what
 * survives a restart or a loss of focus. The tests control when booting happens, because some need
 * the time before it and others have to set the system's languages first. The last one needs just
 * a single frame before it uses the global stage.
 */
#include "game/utils/GlobalStage.hpp"
#include "kelve/Game.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/utils/LoadDisplay.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/scene/InputActions.hpp"
#include "support/GameFixture.hpp"

namespace trx {
namespace {

class StartUpTest : public GameFixture {
protected:
    StartUpTest() : GameFixture({.launch = {.window = {320, 200}}}) {}

    static KelvEngine& engine() { return KelvEngine::getInstance(); }
};

TEST_F(StartUpTest, TheTitleWaitsASecondThenTheBarFillsAndTheMenuOpens) {
    // At 60 frames a second, 59 frames stay just short of the second and two more pass it.
    game.wait(59);
    EXPECT_EQ(KelvEngine::existingInstance(), nullptr);
    game.wait(2);
    double ratio = 0;
    // The bar exists only while loading, so its absence ends the loop, and the frame limit stops a
    // load that hangs. Focus is lost and regained in each round, which must not set the bar back.
    while (const LoadDisplay* bar = engine().loadDisplay()) {
        ASSERT_LT(FrameLoop::getInstance().frameCount(), 600);
        EXPECT_GE(bar->ratio(), ratio);
        ratio = bar->ratio();
        game.loseFocus();
        game.regainFocus();
        game.wait();
    }
    // The last ratio seen must be past the half, so a bar that vanishes early fails.
    EXPECT_GT(ratio, 0.5);
    game.boot();
    EXPECT_EQ(Stage::getInstance().overlay().numChildren(), 0);
    EXPECT_TRUE(engine().sound().soundIsPlaying("Music"));
    game.keyDown(Key{'D'});
    game.wait();
    EXPECT_TRUE(engine().input().isDoing("right", 1));
}

TEST_F(StartUpTest, TheSystemsLanguageAndTheSoundStateAreKeptForTheNextStart) {
    // Japanese is not available, as the refusal below shows, so the second language counts, and
    // "de-AT" is served by "de-DE".
    Device::getInstance().setLanguages({"ja-JP", "de-AT"});
    game.boot();
    EXPECT_EQ(engine().getLocale(), "de-DE");
    const std::string german = Game::text("COINS");
    EXPECT_FALSE(engine().setLocale("ja-JP"));
    engine().setSoundControlState(KelvEngine::MUSIC_OFF);

    game.restart();
    // The system now asks for French, but the language kept from the first start has to win.
    Device::getInstance().setLanguages({"fr-FR"});
    game.boot();
    EXPECT_EQ(Game::text("COINS"), german);
    EXPECT_TRUE(engine().setLocale("en-US"));
    EXPECT_NE(Game::text("COINS"), german);
    EXPECT_EQ(engine().sound().getSound("Music")->audibleVolume(), 0);
    EXPECT_GT(engine().sound().getSound("Button_Click")->audibleVolume(), 0);
}

TEST_F(StartUpTest, ARepeatedDeactivationDoesNotLoseTheFrameRate) {
    game.boot();
    FrameLoop::getInstance().setFrameRate(40);
    game.loseFocus();
    // This second deactivation comes without an activation in between. If it saved the rate of the
    // paused game over the first one, 40 would be lost.
    engine().onMobileDeactivate();
    game.regainFocus();
    EXPECT_EQ(FrameLoop::getInstance().frameRate(), 40);
    EXPECT_TRUE(Stage::getInstance().running());
}

TEST_F(StartUpTest, TheGlobalStageCallsACallbackOncePerAddition) {
    game.wait();
    IGlobalStage& stage = *StaticManagers::_globalStage();
    int calls = 0;
    // The same owner is added three times and removed once, so one tap must give 3 - 1 = 2 calls.
    for (int i = 0; i < 3; ++i) stage._addEventListener(IGlobalStage::EventType::MouseDown, {this, [&] { ++calls; }});
    stage._removeEventListener(IGlobalStage::EventType::MouseDown, *this);
    game.tap({100.5, 50.5});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(stage._mouseX(), 100);
}

}  // namespace
}  // namespace trx
