/*
 * Sends messages through the logger to its three outputs: standard error, a viewer connected by
 * socket, and the console on the stage. Logger::init chooses among them in that order. The viewer
 * test plays the receiving end itself, while the console is checked through the clipboard and the
 * pixels of a snapshot.
 */
#include "kelve/utils/logger/Logger.hpp"
#include "kelve/utils/logger/LoggerView.hpp"
#include "kelve/utils/logger/SOSLoggingTarget.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/InputQueue.hpp"
#include "support/CapturedStderr.hpp"
#include "support/RuntimeFixture.hpp"

#include <arpa/inet.h>
#include <unistd.h>

namespace trx {
namespace {

using LoggerTest = RuntimeFixture;

/// A log viewer on a free port of this machine.
struct Viewer {
    Viewer() {
        // The port is left at 0, so the system picks a free one, which getsockname then reads
        // back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
                    getsockname(listener, generic, &size) == 0);
        port = ntohs(address.sin_port);
    }
    ~Viewer() {
        close(peer);
        close(listener);
    }

    // Never blocks. While nobody has connected, accept fails and is tried again on the next call;
    // a failed or empty read adds nothing.
    void receive() {
        if (peer < 0) peer = accept(listener, nullptr, nullptr);
        char block[1024];
        if (const auto size = recv(peer, block, sizeof block, MSG_DONTWAIT); size > 0) received.append(block, size);
    }

    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int peer = -1;
    int port = 0;
    std::string received;
};

TEST_F(LoggerTest, IsSilentUntilSwitchedOnAndFillsEachPlaceholderOnce) {
    const auto logTwoLines = [] {
        Logger::log("a", 1, true, nullptr);
        // A placeholder is filled once, so the second {0} stays as written.
        Logger::logWarn(&Stage::getInstance(), "{0} {1} {0}", 0.5, std::string("x"));
    };
    EXPECT_EQ(stderrOf(logTwoLines), "");
    Logger::init(true, false, false);
    EXPECT_EQ(stderrOf(logTwoLines), "a,1,true,null\n[Stage] 0.5 x {0}\n");
}

TEST_F(LoggerTest, TheViewerGetsTheNewestEarlyMessagesEscaped) {
    EXPECT_THROW(make<SOSLoggingTarget>("localhost", 1024), ArgumentError);
    Viewer viewer;
    // The queue holds two messages, so the third one pushes out the first before the connection
    // stands.
    const auto target = make<SOSLoggingTarget>("127.0.0.1", viewer.port, 2);
    target->fieldSeparator = "|";
    target->includeLevel = target->includeCategory = true;
    target->_setId("id");
    Logger::init(false, true, false);
    Logger::addTarget(target);
    Logger::log("too old");
    // The length is given because the zero character would otherwise end the text. It arrives as a
    // space, and the markup characters are escaped.
    Logger::logError(typeid(Stage), std::string_view("</a>&\0", 6));
    Logger::log("one\ntwo");

    // A message ends with a zero character, which is appended separately because a literal would
    // stop at it. Text of several lines folds, with its first line as the title.
    const std::string expected =
        std::string("!SOS<showMessage key=\"ERROR\">trx.Stage|#id|&lt;/a&gt;&amp; </showMessage>\n") + '\0' +
        "!SOS<showFoldMessage key=\"DEBUG\"><title>Log|#id|one</title><message>two</message></showFoldMessage>\n" +
        '\0';
    // Sending goes on between frames, so the loop alternates frames with reads, for at most 5000
    // rounds of at least one millisecond.
    for (int attempt = 0; attempt < 5000 && viewer.received.size() < expected.size(); ++attempt) {
        skip(1);
        usleep(1000);
        viewer.receive();
    }
    EXPECT_EQ(viewer.received, expected);
}

TEST_F(LoggerTest, TheConsoleKeepsTheNewestLinesAndShowsOnItsKey) {
    Logger::init(false, false, true, &Stage::getInstance());
    std::string newest;
    for (int line = 0; line < 249; ++line) {
        Logger::log("line", line);
        if (line >= 50) newest += "line," + std::to_string(line) + '\n';
    }
    Logger::logWarn("Test", "<last>");
    Logger::copyToClipboard();
    EXPECT_EQ(Device::getInstance().clipboard(), newest + "<font color=\"#ffcc00\">[Test] &lt;last&gt;</font>\n");

    const auto warningShows = [&] {
        // Looks for strong red with little blue, which fits the warning colour ffcc00.
        return std::ranges::any_of(snapshot().pixels,
                                   [](Color color) { return color >> 16 > 0xC0 && (color & 0xFF) < 0x30; });
    };
    EXPECT_FALSE(warningShows());
    // The console opens when the key is released, and the posted event is handled in the next
    // frame.
    InputQueue::getInstance().post(KeyEvent{.key = Key::Backquote, .down = false});
    skip(1);
    EXPECT_TRUE(warningShows());
    Logger::setEnabled(false);
    EXPECT_FALSE(warningShows());

    Logger::setGraphicalLogEnabled(false);
    EXPECT_EQ(LoggerView::getInstance(), nullptr);
    // A factory without a result makes switching on fail, and the graphical log then stays off.
    Logger::setLoggerViewFactory([] { return nullptr; });
    EXPECT_THROW(Logger::setGraphicalLogEnabled(true), Error);
    EXPECT_FALSE(Logger::getGraphicalLogEnabled());
}

}  // namespace
}  // namespace trx
