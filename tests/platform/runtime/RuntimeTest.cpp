/*
 * Drives a headless runtime frame by frame and checks timers, input, activation, frame rate,
 * snapshots, file reading, links and muted output. Most tests register callbacks that append a
 * word to notes, run a number of frames with skip(), and compare the notes, so the order of the
 * words shows the order in which the runtime called back. Two tests stand apart from the fixture:
 * one builds and ends its own runtimes, the other needs none.
 */
#include "platform/core/Errors.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/InputQueue.hpp"
#include "platform/runtime/Lifecycle.hpp"
#include "platform/runtime/QuietOutput.hpp"
#include "platform/runtime/Timers.hpp"
#include "support/CapturedStderr.hpp"
#include "support/RuntimeFixture.hpp"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdio>
#include <thread>

namespace trx {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class RuntimeTest : public RuntimeFixture {
protected:
    RuntimeTest() : RuntimeFixture({320, 200}) {}

    // The callback belongs to the test object and keeps only the pointer to the text, so pass
    // string literals or something else that outlives the timers and listeners.
    Callback<> note(const char* text) {
        return {this, [this, text] { notes.push_back(text); }};
    }

    Timers& timers = Timers::getInstance();
    std::vector<std::string> notes;
};

TEST_F(RuntimeTest, ASnapshotShowsWhatWasDrawnTheRightWayUp) {
    FrameLoop::getInstance().on(FrameLoop::Phase::Draw).add(this, [] {
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        // GL counts rows from the bottom, so this red square lies in the lower left corner. In the
        // picture, 200 rows high and counted from the top, that is row 199, while row 0 stays
        // blue.
        glScissor(0, 0, 10, 10);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    const Snapshot picture = snapshot();
    EXPECT_EQ((PixelSize{picture.width, picture.height}), (PixelSize{320, 200}));
    EXPECT_EQ(picture.at(0, 0), 0x0000FFu);
    EXPECT_EQ(picture.at(0, 199), 0xFF0000u);
}

TEST_F(RuntimeTest, TimersFireOnTheirFrameInOrderAndEndWithTheirOwner) {
    Owner gone;
    timers.after(1000, note("second"));
    // Due in the same frame as the timer at 990 that cancels it: a timer must still be cancellable
    // while the frame that would fire it is under way.
    const TimerId cancelled = timers.after(999, note("cancelled"));
    timers.after(990, {this, [&] {
                           notes.push_back("first");
                           timers.cancel(cancelled);
                           // Asked for from within a timer, the next turn is the next frame, not
                           // the rest of this one.
                           timers.nextTurn(note("later"));
                       }});
    timers.after(5, {&gone, [] { FAIL(); }});
    // Drops the timer at 5 ms, which would otherwise fail the test in the first frame.
    gone.cancelCallbacks();
    // At 60 frames a second, 59 frames make about 983 ms, short of 990. The 60th reaches 1000 ms,
    // where the timers at 990 and 1000 both fire, in the order of their times.
    skip(59);
    EXPECT_THAT(notes, ElementsAre());
    skip(1);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
    skip(1);
    EXPECT_THAT(notes, ElementsAre("first", "second", "later"));
}

TEST_F(RuntimeTest, ARepeatingTimerKeepsItsBeatWithoutBursts) {
    timers.every(25, note("beat"));
    skip(60);
    // 60 frames are 1000 ms, which hold 40 beats of 25 ms although a frame lasts longer than 16 ms
    // and beats fall between frames.
    EXPECT_EQ(notes.size(), 40u);
    // 400 beats fit into this jump, yet only one more may come in the two frames after it.
    Clock::getInstance().advance(10000);
    skip(2);
    EXPECT_EQ(notes.size(), 41u);
}

TEST_F(RuntimeTest, TheFrameGoesOnAfterListenersThatThrowOrDisposeTheirOwner) {
    struct Doomed : Object {
        void end() {
            // Gives up the object's last reference from inside its own method. The write on the
            // next line is valid only because the memory is kept until the frame ends.
            self.disposeAndReset();
            lastWords = "still valid memory, to the end of the frame";
        }
        // The object holds itself, since the Ref from make() is gone once the listener has been
        // added.
        Ref<Doomed> self = this;
        std::string lastWords;
    };
    FrameLoop& loop = FrameLoop::getInstance();
    loop.on(FrameLoop::Phase::Update).add(make<Doomed>().get(), &Doomed::end);
    // Must be removed even though it throws: a second call in the second frame would raise the
    // error count to five.
    loop.on(FrameLoop::Phase::Update).addOnce(this, [] { throw StateError("update"); });
    loop.on(FrameLoop::Phase::Commit).add(this, note("commit"));
    Input::getInstance().text.add(this, [](std::string_view text) { throw StateError(std::string(text)); });
    InputQueue::getInstance().post("a");
    InputQueue::getInstance().post("b");
    timers.nextTurn({this, [] { throw StateError("timer"); }});
    timers.nextTurn(note("timer"));
    skip(2);
    EXPECT_THAT(notes, ElementsAre("timer", "commit", "commit"));
    // One error from each of the two texts, one from the timer and one from the update listener.
    // The notes show that what came after each throw still ran.
    EXPECT_EQ(takeErrors().size(), 4u);
}

TEST_F(RuntimeTest, DeactivationReleasesInputAndStopsFramesAndTime) {
    Input::getInstance().key.add(this, [&](const KeyEvent& key) { notes.push_back(key.down ? "down" : "up"); });
    Input::getInstance().touch.add(this,
                                   [&](const RawTouch& touch) { notes.push_back(touch.cancelled ? "lost" : "touch"); });
    Lifecycle::getInstance().deactivated.add(this, note("deactivated"));
    InputQueue::getInstance().post(KeyEvent{.key = Key::Right});
    InputQueue::getInstance().post(RawTouch{.id = 3});
    // What was already queued is delivered first, then the held key is released and the touch
    // cancelled, and the deactivated listeners come last.
    runtime().setActive(false);
    skip(10);
    EXPECT_EQ(FrameLoop::getInstance().frameCount(), 0);
    EXPECT_EQ(Clock::getInstance().now(), 0);

    runtime().setActive(true);
    // The touch with id 3 was already cancelled, so its late end must reach no listener; it would
    // add a second "touch" to the notes.
    InputQueue::getInstance().post(RawTouch{.id = 3, .phase = TouchPhase::Ended});
    skip(1);
    EXPECT_THAT(notes, ElementsAre("down", "touch", "up", "lost", "deactivated"));
}

TEST_F(RuntimeTest, TheLoopHoldsItsRateAndDoesNotCatchUpAfterAStall) {
    FrameLoop& loop = FrameLoop::getInstance();
    // A clock of the test's own, apart from the singleton that the loop drives, to measure real
    // time.
    Clock wallClock;
    loop.setFrameRate(40);
    loop.on(FrameLoop::Phase::Update).add(this, [&] {
        if (loop.frameCount() == 1) {
            // At 40 frames a second this stall is worth 12 frames. A loop that caught up would run
            // the following ones without waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            wallClock.start();
        }
        if (loop.frameCount() == 10) Lifecycle::getInstance().requestExit();
    });
    Lifecycle::getInstance().exiting.add(this, [] { Lifecycle::getInstance().setExitCode(7); });
    EXPECT_EQ(runtime().run(), 7);
    // From the end of the stall in frame 1 to the update of frame 10 there are nine intervals of
    // 25 ms, 225 ms in all, less 1 ms of tolerance.
    EXPECT_GE(wallClock.now(), 9 * 25 - 1);
}

TEST(Runtime, SingletonsEndWhileTheContextIsCurrent) {
    struct GpuUser {
        // glGetString gives null when no context is current, so the result tells whether the
        // singleton ended before the context did.
        ~GpuUser() { *hadContext = glGetString(GL_VERSION) != nullptr; }
        bool* hadContext = nullptr;
    };
    const TemporaryFolder folder;
    // The second round shows that a new runtime gets a new singleton: a leftover from the first
    // would not set this round's flag.
    for (int run = 0; run < 2; ++run) {
        // Declared outside the inner block because the destructor writes to it while the runtime
        // is ending.
        bool hadContext = false;
        {
            Runtime runtime({.dataDir = folder.path(), .headless = true});
            singleton<GpuUser>().hadContext = &hadContext;
        }
        EXPECT_TRUE(hadContext);
        EXPECT_EQ(Runtime::current(), nullptr);
    }
}

TEST_F(RuntimeTest, FilesAreListedInOrderAndReadOnALaterTurn) {
    AppFolder& assets = AppFolder::getInstance();
    assets.setRoot(dataFolder.path());
    // Written before f/a, so the expected order cannot come from the order of creation.
    dataFolder.write("f/b/inner", "");
    // The explicit length keeps the NUL byte inside the text; without it the string would end
    // after x.
    dataFolder.write("f/a", std::string("x\0y", 3));
    const auto entries = assets.list("f");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].name == "a" && !entries[0].isFolder && entries[1].isFolder);
    EXPECT_TRUE(assets.list("nowhere").empty());
    EXPECT_THROW(assets.read("f/b"), IOError);

    for (const char* path : {"f/a", "f/missing"}) {
        assets.readLater(path, {this, [&](const std::optional<std::string>& bytes, const std::string& why) {
                                    notes.push_back(bytes.value_or(why));
                                }});
    }
    EXPECT_THAT(notes, ElementsAre());
    skip(1);
    EXPECT_THAT(notes, ElementsAre(std::string("x\0y", 3), AllOf(HasSubstr("cannot read"), HasSubstr("f/missing"))));
}

TEST_F(RuntimeTest, OnlyARegularFileWithinItsSizeIsRead) {
    const std::string pipe = dataFolder.path() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = dataFolder.write("large", std::string(2000, 'x'));
    // The limit is inclusive: 2000 bytes pass a limit of 2000. Below, a limit of 1999 refuses the
    // same file, and the message rounds 1999 bytes down to 1 KiB.
    EXPECT_EQ(readFile(large, 2000).size(), 2000U);
    const std::pair<std::string, const char*> refused[] = {
        {large, "over 1 KiB"},
        {pipe, "no regular file"},  // and at once: opening it for reading would wait for a writer
        {"/dev/zero", "no regular file"},
        {dataFolder.path(), "a folder"},
        {dataFolder.path() + "/missing", "No such file"},
    };
    for (const auto& [path, why] : refused) {
        EXPECT_THAT([&] { readFile(path, 1999); }, ThrowsMessage<IOError>(AllOf(HasSubstr(path), HasSubstr(why))));
    }
}

TEST_F(RuntimeTest, AnEmptyLinkOpensNothing) {
    Device::getInstance().linkOpened.add(this, [&](const std::string& link) { notes.push_back(link); });
    Device::getInstance().openLink("");
    Device::getInstance().openLink("https://example.org");
    EXPECT_THAT(notes, ElementsAre("https://example.org"));
}

TEST_F(RuntimeTest, OnlyWebLinksAndAppPagesAreOpenedAndTheRestAreRefusedWithoutBeingShown) {
    Device& device = Device::getInstance();
    device.linkOpened.add(this, [&](const std::string& link) { notes.push_back(link); });
    // The scheme is accepted in either case, and the link is handed on as it was written.
    for (const char* link : {"http://example.org/a?b=c#d", "HTTPS://example.org"}) {
        EXPECT_EQ(stderrOf([&] { device.openLink(link, "links.web"); }), "");
    }
    device.openAppPage("org.example.zoomlet-2_b");
    EXPECT_THAT(
        notes, ElementsAre("http://example.org/a?b=c#d", "HTTPS://example.org", "appstream://org.example.zoomlet-2_b"));

    // Cleared so that the empty list at the end proves that none of the refused links and names
    // was opened.
    notes.clear();
    // Covers texts that look like options, other schemes, a missing slash or host, and blanks or
    // line breaks. An appstream link is refused here too: only openAppPage() may build one, from a
    // checked name.
    for (const char* link : {"--help", "-https://example.org", "file:///etc/passwd", "/etc/passwd", "javascript:x",
                             "https:/example.org", "https://", "https://example.org/ --help", "https://a\nb",
                             "mailto:someone@example.org", "appstream://org.example.zoomlet"}) {
        EXPECT_THAT(stderrOf([&] { device.openLink(link, "links.web"); }),
                    AllOf(IsOneLineAbout("links.web"), Not(HasSubstr(link))))
            << link;
    }
    for (const char* app : {"--help", "", "a b", "../x", "x;y", "x/y"}) {
        EXPECT_THAT(stderrOf([&] { device.openAppPage(app); }), IsOneLineAbout("partner app")) << app;
    }
    EXPECT_THAT(notes, ElementsAre());
}

TEST(Runtime, QuietOutputDiscardsWhatIsWrittenWhileItLivesAndGivesTheStreamBack) {
    // Written with stdio and left unflushed, as a library writes: what came before is kept, what came within is not.
    const auto speak = [](std::FILE* stream, const char* word) {
        // Still in stdio's buffer when the muting starts, so it is lost unless it is flushed
        // first. In the same way the muted word must be flushed before the stream is given back,
        // or it would appear ahead of "after".
        std::fputs("before ", stream);
        {
            const QuietStdout quietOut;
            const QuietStderr quietErr;
            std::fputs(word, stream);
        }
        std::fputs("after", stream);
        std::fflush(stream);
    };
    testing::internal::CaptureStdout();
    speak(stdout, "muted");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "before after");
    testing::internal::CaptureStderr();
    speak(stderr, "muted");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "before after");
}

}  // namespace
}  // namespace trx
