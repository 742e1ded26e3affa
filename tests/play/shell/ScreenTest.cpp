/*
 * Changes screens in a running game and checks what is kept, refused, restored and drawn on the
 * way. The tests build on ShellTest, whose "page" is one lasting object while "host" is made for
 * each visit and holds a scene. Weak references show when a screen, scene or texture has been
 * released. The transition test counts single frames and compares pixels, so its waits depend on
 * one another and on the order of the steps. The last test follows the frame rate setting into the
 * frame loop and the physics.
 */
#include "Shell.hpp"
#include "game/level/BasicLevel.hpp"
#include "kelve/Game.hpp"
#include "kelve/physics/FRIMPhysics.hpp"
#include "kelve/screen/transitions/CubeTransition.hpp"
#include "kelve/screen/transitions/FlipTransition.hpp"
#include "kelve/screen/transitions/SlideTransition.hpp"
#include "kelve/utils/datastructure/AUserData.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/runtime/FrameLoop.hpp"

namespace trx {
namespace {

using ScreenTest = ShellTest;

TEST_F(ScreenTest, AScreenRestartsItselfFromItsScenesWindow) {
    // The restart is a change from "host" to "host", so it needs a transition registered for that
    // pair to run through one.
    screens().transitionManager().registerScreen2ScreenTransition("host", "host", "FLIP_UP");
    enter("host", Value::map({{"level", 3}}));
    // Weak references do not keep the old screen and scene alive, so they can show that both are
    // gone while the transition still runs.
    const Weak<Host> first = &host();
    const Weak<ALevel> firstScene = &scene();
    openDialog(scene());
    game.press(GameEvent::RESTART_LEVEL);
    game.wait(5);
    EXPECT_FALSE(first || firstScene || engine().playing());

    screens().changeScreenTo("page");  // ignored during the transition
    // Losing and regaining focus in the middle must neither stall the transition nor leave play
    // stopped afterwards.
    game.loseFocus();
    game.regainFocus();
    game.untilScreen("host");
    // The level number has to survive the restart, although the new screen is another object.
    EXPECT_EQ(host().currentLevelNumber(), 3);
    EXPECT_TRUE(engine().playing() && scene().visible());
    EXPECT_EQ(engine().state(), &scene());

    const Weak<ALevel> secondScene = &scene();
    game.event(GameEvent::RESTART_LEVEL_LITE);
    game.wait(2);
    EXPECT_FALSE(secondScene);
    EXPECT_EQ(engine().state(), &scene());
}

TEST_F(ScreenTest, IgnoredRequestsChangeNothingAndBackIsOneStep) {
    enter("page");
    screens().changeScreenTo("host", Value::map({{"level", 1}}));
    // The first request is already accepted, so this one must be dropped, and the old screen stays
    // visible until the scene is ready.
    screens().changeScreenTo("scr_menu");  // while the scene is pending
    EXPECT_TRUE(game.screen()->visible());
    game.untilScreen("host");
    screens().changeScreenTo("nowhere");
    EXPECT_FALSE(screens().changing());

    screens().changeScreenTo("scr_prev");
    game.untilScreen("page");
    // The page was first entered without parameters, so this 1 was carried back from the visit to
    // "host".
    EXPECT_EQ(dynamic_cast<Page&>(*game.screen()).entryParams["level"].integer(), 1);
    // Asking for the screen that is already shown must not add a step to the history; otherwise
    // "scr_prev" would lead to "page" again and not to "host".
    screens().changeScreenTo("page");
    screens().changeScreenTo("scr_prev");
    game.untilScreen("host");

    // Host makes no scene from level 9 on, so currentLevel() is null. scene() must not be called
    // here, and losing focus has to cope with the missing scene.
    enter("host", Value::map({{"level", 9}}));
    EXPECT_EQ(host().currentLevel(), nullptr);
    game.loseFocus();
}

TEST_F(ScreenTest, ActiveObjectsGetTheirOwnStateBack) {
    enter("page");
    auto& page = dynamic_cast<Page&>(*game.screen());
    // The raw pointers outlive the visit to "host" because "page" is persistent and keeps its
    // buttons as children.
    Button* on = addButton(page, "on", 0);
    Button* off = addButton(page, "off", 50);
    EXPECT_TRUE(page.registerActiveObject(on) && page.registerActiveObject(off));
    EXPECT_FALSE(page.registerActiveObject(make<Sprite>()));
    // Leaving the page disables both buttons. This one was disabled beforehand, so enabling
    // everything on return would be wrong.
    off->setEnabled(false);
    enter("host");
    EXPECT_FALSE(on->enabled());
    enter("page");
    EXPECT_TRUE(on->enabled() && !off->enabled());
}

TEST_F(ScreenTest, EveryTransitionBringsTheNewScreenFromItsSideAndEndsOnThePlainPicture) {
    constexpr Color oldColor = 0xC03020;
    constexpr Color newColor = 0x2060C0;
    screens().registerPersistentScreen("old", make<Page>(oldColor));
    enter("page");
    // The reference picture is taken before a transition between these two screens is tried.
    const Snapshot plain = game.screenshot();
    TransitionManager& transitions = screens().transitionManager();
    // The pair is tied to the preset's name, so the loops can exchange the kind and mode under
    // "tried" without registering the pair again.
    transitions.registerScreen2ScreenTransition("old", "page", "tried");

    const Ref<ATransition> kinds[] = {make<FlipTransition>("", 0.5), make<CubeTransition>("", 0.5),
                                      make<SlideTransition>("", 0.5)};
    // Each mode is paired with the direction from the middle to the side the new screen enters
    // from: "l2r" comes from the left, so x is -1.
    const std::pair<const char*, Point> entrySides[] = {
        {"l2r", {-1, 0}}, {"r2l", {1, 0}}, {"t2b", {0, -1}}, {"b2t", {0, 1}}};
    for (const auto& kind : kinds) {
        for (const auto& [mode, side] : entrySides) {
            SCOPED_TRACE(testing::Message() << "kind " << &kind - kinds << ", " << mode);
            Snapshot last;
            // The picture is taken at the moment of completion, so a jump between the end of the
            // transition and the plain screen would be noticed.
            kind->onTransitionComplete_Sig.addOnce(this, [&] { last = game.screenshot(); });
            transitions.registerTransitionPreset(kind, TransitionParams{.mode = mode}, "tried");
            enter("old");
            screens().changeScreenTo("page");
            // The frame that gets the new screen ready does not also draw it, nor does the next, which gives the
            // second picture its memory; the old picture shows until the one after.
            RenderTexture& second = *transitions.secondRenderTexture();
            const auto drawnIntoTheSecond = [&] { return second.toBitmap().at(5, 5).a > 0; };
            game.wait();
            // A handle of 0 means that the texture has no memory yet, so its pixels are not read
            // until the next frame.
            EXPECT_EQ(second.handle(), 0U);
            EXPECT_EQ(game.screenshot().at(260, 130), oldColor);
            game.wait();
            ASSERT_NE(second.handle(), 0U);
            EXPECT_FALSE(drawnIntoTheSecond());
            EXPECT_EQ(game.screenshot().at(260, 130), oldColor);
            game.wait();
            EXPECT_TRUE(drawnIntoTheSecond());
            // The flip is judged by the middle alone, which must already show the new screen, so
            // it gets seven frames more. The other kinds are caught while both screens are in
            // view.
            game.wait(kind == kinds[0] ? 22 : 15);

            const Snapshot middle = game.screenshot();
            const Weak<Texture> pair[] = {transitions.firstRenderTexture(), transitions.secondRenderTexture()};
            // Without this check, the null references expected after the transition would prove
            // nothing.
            ASSERT_NE(pair[0].get(), nullptr);
            // Steps 100 pixels sideways or 60 up or down from (260, 130): for "l2r" the side is
            // read at (160, 130) and its opposite at (360, 130).
            const auto colorAt = [&](Point offset) {
                return middle.at(260 + toInt32(offset.x * 100), 130 + toInt32(offset.y * 60));
            };
            if (kind == kinds[0]) {
                EXPECT_EQ(colorAt({}), newColor);
            } else {
                EXPECT_EQ(colorAt(side), newColor);
                EXPECT_EQ(colorAt(-side), oldColor);
            }
            game.untilScreen("page");
            EXPECT_TRUE(last.pixels == plain.pixels);
            EXPECT_EQ(pair[0].get(), nullptr) << "the pair of the stage's size is given back";
            EXPECT_EQ(pair[1].get(), nullptr);
            EXPECT_TRUE(game.screenshot().pixels == plain.pixels);
        }
        // An unknown mode is accepted here and ends the change when the transition would start,
        // whereas the unknown name passed to the constructor below throws at once.
        transitions.registerTransitionPreset(kind, TransitionParams{.mode = "sideways"}, "tried");
        enter("old");
        screens().changeScreenTo("page");
        game.wait(3);  // as soon as it would start
        EXPECT_FALSE(screens().changing());
    }
    EXPECT_THROW(make<FlipTransition>("", 1, "wobbly"), ArgumentError);
}

TEST_F(ScreenTest, TheFrameRateSettingChoosesRateAndStepButAWindowRunsAt60) {
    // Deriving from Host and reusing the id "host" keeps enter(), host() and scene() working while
    // the scene becomes a BasicLevel.
    struct BasicHost : Host {
        Ref<ALevel> getLevel(int) override { return make<BasicLevel>(this); }
    };
    screens().registerOnFlyScreen<BasicHost>("host");
    // Each case holds the setting, the expected frame rate and the physics step. An unknown
    // setting such as "odd" gives the same values as "FRIM".
    const std::tuple<const char*, double, double> cases[] = {
        {"30 Fps", 30, 0.05}, {"40 Fps", 40, 1.0 / 24}, {"odd", 60, 0.025}, {"FRIM", 60, 0.025}};
    for (const auto& [setting, rate, step] : cases) {
        Game::userData()->graphicSettingsData().set("fpsSett", setting);
        enter("host");
        // An open window holds the loop at 60, so the rate of the setting can be read only after
        // closing it and waiting.
        openDialog(host());
        EXPECT_EQ(FrameLoop::getInstance().frameRate(), 60);
        host().closeExternalWindow();
        game.wait(2);
        EXPECT_EQ(FrameLoop::getInstance().frameRate(), rate) << setting;
        EXPECT_NEAR(scene().physics()->currentSimSpeed(), step, 1e-12) << setting;
    }
    // The last case leaves the step at 0.025. Each update of 0.1 then closes 30 percent of the gap
    // to 0.05: 0.025 + 0.3 * 0.025 = 0.0325, then 0.0325 + 0.3 * 0.0175 = 0.03775.
    for (const double eased : {0.0325, 0.03775, 0.041425}) {
        scene().physics()->update(0.1);
        EXPECT_NEAR(scene().physics()->currentSimSpeed(), eased, 1e-12);
    }
}

}  // namespace
}  // namespace trx
