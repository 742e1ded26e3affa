/*
 * Opens, queues, vetoes, dismisses and animates windows, and checks the effect on play, on screen
 * changes and on the picture. An opener shows one window at a time and keeps later ones waiting,
 * and a window can itself be an opener. Play stops while a window of the host or its scene is open
 * and resumes after the last. The tests hold windows weakly, so an empty reference means that the
 * window was released. The animation tests compare single frames and whole screenshots, so the
 * waits in them matter.
 */
#include "Shell.hpp"
#include "kelve/screen/WindowHolder.hpp"

namespace trx {
namespace {

using WindowTest = ShellTest;
using enum ExternalWindowAnimations;

TEST_F(WindowTest, QueuedWindowsOpenInTurnAndPlayResumesAfterTheLast) {
    enter("host");
    // Screen and scene are both openers and have to treat their queues alike.
    for (GameEventOwner* opener : std::initializer_list<GameEventOwner*>{&host(), &scene()}) {
        const Weak<Dialog> dialogs[] = {openDialog(*opener), openDialog(*opener), openDialog(*opener)};
        for (const auto& dialog : dialogs) {
            EXPECT_EQ(game.window(), dialog.get());
            EXPECT_FALSE(engine().playing());
            // The address comparison is true for the first dialog alone, so the queue has to move
            // on after a close without animation as well as after an animated one.
            game.press(&dialog == dialogs ? "instant" : GameEvent::CLOSE_WINDOW);
            game.waitUntil("the window to close", [&] { return !dialog; });
        }
        EXPECT_TRUE(engine().playing());
    }
}

TEST_F(WindowTest, AWindowThatFailsToBuildIsClosedAndPlayGoesOn) {
    struct Broken : ExternalWindow {
        void initialize() override { throw Error("on purpose"); }
    };
    enter("host");
    // The error has to reach the caller, yet the half-built window must not stay behind as the
    // open one or keep play stopped.
    EXPECT_THROW(scene().openExternalWindow(make<Broken>()), Error);
    EXPECT_FALSE(game.window() || scene().openedExtWindow());
    EXPECT_TRUE(engine().playing());
}

TEST_F(WindowTest, AVetoKeepsTheScreenAndTheSceneStopped) {
    enter("host");
    const auto dialog = openDialog(scene());
    dialog->refuses = true;
    // The button asks for "page", but leaving the host means closing its dialog, which refuses.
    // The change is dropped, and play stays stopped because the dialog is still open.
    game.press("ch_scr");
    EXPECT_EQ(game.screenName(), "host");
    EXPECT_FALSE(screens().changing() || engine().playing());

    dialog->refuses = false;
    // The dialog opens one window and queues another, so the screen change has to clear a nested
    // window and a waiting one too.
    const auto nested = openDialog(*dialog);
    const auto waiting = openDialog(*dialog);
    game.press("ch_scr");  // in the nested window, which goes with the screen
    game.untilScreen("page");
    EXPECT_FALSE(dialog || nested || waiting || game.window());
}

TEST_F(WindowTest, DismissingAWindowClosesThatOneWhetherItIsOpenOrStillWaiting) {
    enter("page");
    Screen& opener = *game.screen();
    const Weak<Dialog> open = openDialog(opener);
    const Weak<Dialog> waiting = openDialog(opener);
    const Weak<Dialog> last = openDialog(opener);

    // A window that has not been shown yet can be dismissed as well; it leaves the queue and the
    // open one stays.
    EXPECT_TRUE(opener.dismissExternalWindow(*waiting));
    EXPECT_FALSE(waiting);
    EXPECT_EQ(opener.openedExtWindow(), open.get());

    open->refuses = true;
    // False reports the veto, and the window remains open.
    EXPECT_FALSE(opener.dismissExternalWindow(*open));
    EXPECT_EQ(opener.openedExtWindow(), open.get());
    open->refuses = false;
    EXPECT_TRUE(opener.dismissExternalWindow(*open));
    EXPECT_EQ(opener.openedExtWindow(), last.get()) << "the one that was dropped does not open";

    const auto stranger = make<Dialog>();
    // A window this opener does not hold counts as dismissed, but neither the stranger nor the
    // open window may be touched.
    EXPECT_TRUE(opener.dismissExternalWindow(*stranger));
    EXPECT_EQ(opener.openedExtWindow(), last.get());
    EXPECT_FALSE(stranger->disposed());
}

TEST_F(WindowTest, TheBarrierAndTheBackKeyCloseOnlyAWindowAtRest) {
    enter("page");
    const auto dialog = openDialog(*game.screen());
    // The point lies beside the centred dialog and so hits the barrier. The opening animation is
    // still running, so the tap must not close anything.
    game.tap({5, 5});
    EXPECT_FALSE(dialog->closing());
    game.untilWindow("Dialog");
    // A dialog does not close on the back key unless told to. The result is false while it is
    // open, and true in the last check, when no window is left.
    EXPECT_FALSE(screens().onMobileKeyPressed({Key::DeviceBack}));
    dialog->preventWindowClosing = true;
    game.tap({5, 5});
    EXPECT_FALSE(dialog->closing());
    dialog->preventWindowClosing = false;
    game.tap({5, 5});
    game.untilWindow("");

    const auto top = openDialog(screens().topLayer());
    top->setCloseOnBackKeyPress(true);
    game.untilWindow("Dialog");
    screens().onMobileKeyPressed({Key::DeviceBack});
    EXPECT_TRUE(top->closing());
    // A second request to close must not disturb the close already under way.
    screens().topLayer().closeExternalWindow();  // in the middle of its animation
    game.wait(30);
    EXPECT_TRUE(screens().onMobileKeyPressed({Key::DeviceBack}));
}

TEST_F(WindowTest, OnlyBubblingEventsClimbToTheEngine) {
    enter("host");
    std::vector<std::string> arrived;
    screens().onGameEvent_Sig.add(this, [&](std::string_view id, bool, const Value&) { arrived.emplace_back(id); });
    const auto dialog = openDialog(scene());
    // The false keeps the event from climbing, so "local" must be missing from the list below.
    dialog->processGameEvent("local", false);
    dialog->processGameEvent("far");
    dialog->processGameEvent(GameEvent::PAUSE_GAME);
    EXPECT_THAT(arrived, testing::ElementsAre("far", "PAUSE"));
    // The open dialog had stopped play, so running play shows that the pause event got through to
    // the engine and changed its state.
    EXPECT_TRUE(engine().playing());
}

TEST_F(WindowTest, TheDefaultInAnimationDimsTheStageTwoFramesAfterTheContentStarts) {
    // The using declarations make inherited members reachable for the test without changing the
    // window's behaviour.
    struct Watched : Dialog {
        using ExternalWindow::barrier;
        using ExternalWindow::graphics;
    };
    enter("page");
    const auto dialog = make<Watched>();
    ASSERT_EQ(dialog->animationIn, IN_FADE_AND_ROTATE_3D);
    game.screen()->openExternalWindow(dialog);
    EXPECT_EQ(dialog->graphics->z(), -500);
    EXPECT_EQ(dialog->barrier->alpha(), 0);

    // Frames count from 1 and 0 means not seen yet, so a part that does not move fails the checks
    // below. The expected frames are 3 for the content and 5 for the barrier.
    int frame = 0, contentMoved = 0, barrierDimmed = 0;
    while (++frame < 60 && !barrierDimmed) {
        game.wait(1);
        if (!contentMoved && dialog->graphics->z() != -500) contentMoved = frame;
        if (dialog->barrier->alpha() > 0) barrierDimmed = frame;
    }
    EXPECT_EQ(contentMoved, 3);
    EXPECT_EQ(barrierDimmed, contentMoved + 2);
    game.wait(30);
    EXPECT_EQ(dialog->barrier->alpha(), 0.8);
    EXPECT_EQ(dialog->graphics->z(), 0);
}

TEST_F(WindowTest, EveryAnimationMovesAndEndsOnThePlainPicture) {
    enter("page");
    const auto open = [&](ExternalWindowAnimations in) {
        const auto dialog = make<Dialog>();
        dialog->animationIn = in;
        game.screen()->openExternalWindow(dialog);
    };
    // A picture in mid animation has to differ from both resting states; matching one would mean
    // that the animation had not begun or was already over.
    const auto expectMoving = [&](int frames, const Snapshot& closed, const Snapshot& opened) {
        game.wait(frames);
        const Snapshot now = game.screenshot();
        EXPECT_FALSE(now.pixels == closed.pixels || now.pixels == opened.pixels);
    };
    const Snapshot closed = game.screenshot();
    // Without an animation the window stands in its final place at once, which gives the picture
    // the animated ones must end on.
    open(NONE);
    const Snapshot opened = game.screenshot();
    game.screen()->closeExternalWindow();

    for (const auto& [in, out] : {std::pair{IN_SLIDE_AND_ROTATE, OUT_FADE_AND_ROTATE_3D},
                                  {IN_SLIDE_AND_FADE, OUT_JUMP_FADE_AND_ROTATE_3D},
                                  {IN_FADE_AND_ROTATE_3D, OUT_JUMP_FADE_AND_ROTATE_3D},
                                  {IN_ROTATE_AROUND_Y_3D, OUT_FADE_AND_ROTATE_3D}}) {
        SCOPED_TRACE(static_cast<int>(in));
        open(in);
        expectMoving(9, closed, opened);
        game.untilWindow("Dialog");
        game.wait(4);  // the barrier started later
        EXPECT_TRUE(game.screenshot().pixels == opened.pixels);
        // open() sets just the way in, so the way out is chosen here, before the close is
        // requested.
        game.window()->animationOut = out;
        game.window()->requestClose();
        expectMoving(11, closed, opened);
        game.untilWindow("");
        EXPECT_TRUE(game.screenshot().pixels == closed.pixels);
    }
}

}  // namespace
}  // namespace trx
