/*
 * Follows tracked events into the analytics file in the data folder and uncaught errors into a
 * registered callback. The tracker does nothing until it has an identifier, and then appends one
 * JSON line per event. The error hook watches one error edge at a time and passes on what arrives
 * there. A last test covers the helper that forwards a limited number of arguments.
 */
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/UncaughtExceptionHandler.hpp"
#include "kelve/utils/helpers/ImplConstructor.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/services/Analytics.hpp"
#include "support/CapturedStderr.hpp"
#include "support/RuntimeFixture.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trx {
namespace {

using AnalyticsTest = RuntimeFixture;

TEST_F(AnalyticsTest, NothingIsKeptWithoutAnIdAndTheFirstIdStays) {
    Tracker::init("");
    Tracker::trackEvent("dropped", "x");
    EXPECT_EQ(Tracker::getInstance(), nullptr);
    // Without an identifier the file is not even created, so reading it throws.
    EXPECT_THROW(readFile(dataFolder / "analytics.jsonl"), IOError);

    Tracker::init("first");
    Tracker::init("second");
    Tracker::trackEvent("a", "line\nbreak");
    Tracker::trackEvent("b", "c", "", 2);
    const std::string file = readFile(dataFolder / "analytics.jsonl");
    // The line break inside the action is written as an escape, so an event remains a single line.
    // A label that was not given is left out, while an empty one is written.
    EXPECT_THAT(file, testing::HasSubstr(R"("id":"first","category":"a","action":"line\nbreak"})"));
    EXPECT_THAT(file, testing::EndsWith(R"("action":"c","label":"","value":2})"
                                        "\n"));
}

TEST_F(AnalyticsTest, TheFileStaysWithinItsLimit) {
    Tracker::init("id");
    // About 800,000 characters force the file to be moved aside to the .old name; the limit holds
    // for both.
    for (int event = 0; event < 80; ++event) Tracker::trackEvent("big", std::string(10000, 'x'));
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.old"}) {
        EXPECT_LE(readFile(dataFolder / name).size(), Analytics::sizeLimit);
    }
}

TEST_F(AnalyticsTest, APipeInTheFilesPlaceTurnsThemOffWithOneLine) {
    const std::string file = dataFolder / "analytics.jsonl";
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    const int reader = open(file.c_str(), O_RDONLY | O_NONBLOCK);  // else a writer would wait for one
    ASSERT_GE(reader, 0);
    Tracker::init("id");
    EXPECT_THAT(stderrOf([] { Tracker::trackEvent("a", "b"); }), IsOneLineAbout("analytics are off"));
    // After the first failure the tracker stays off and does not repeat its message.
    EXPECT_EQ(stderrOf([] { Tracker::trackEvent("a", "b"); }), "");
    char byte = 0;
    // Zero means end of file: no writer has the pipe open and no bytes wait in it.
    EXPECT_EQ(read(reader, &byte, 1), 0) << "nothing was written into the pipe";
    close(reader);
}

TEST_F(AnalyticsTest, TheErrorHookReportsFourValuesAndCanStopAnError) {
    std::vector<std::string> reports;
    UncaughtExceptionHandler::init(&ErrorEdge::getInstance());
    UncaughtExceptionHandler::registerReportCallback(this, [&](int id, auto& message, auto& name, auto& trace) {
        reports.push_back(fmt::format("{}|{}|{}|{}", id, message, name, trace));
        // Returning true stops the error, so the one with identifier 7 does not reach takeErrors.
        return id == 7;
    });
    guarded([] { throw RangeError("far", 7); });
    guarded([] { throw "text"; });
    ErrorEdge::getInstance().report({.id = 3, .message = "event"});
    // Only the thrown text remains. The event handed straight to report went to the callback but
    // is not kept here.
    EXPECT_EQ(takeErrors().size(), 1u);

    ErrorEdge other;
    // The hook moves to the other edge, so the next error is kept as usual and adds no fourth
    // report.
    UncaughtExceptionHandler::init(&other);
    guarded([] { throw Error("unwatched"); });
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(reports,
                testing::ElementsAre("7|far|RangeError|not available", "0|undefinedtext|undefined|not available",
                                     "3|event|undefined|not available"));
}

TEST(ImplConstructor, PassesOnUpTo22Arguments) {
    const auto sumOfFirst = []<int... N>(std::integer_sequence<int, N...>) {
        return ImplConstructor::_excuteFunction([](auto... terms) { return (0 + ... + terms); }, N...);
    };
    // The arguments are 0 to 21, whose sum is 231; one more argument is refused.
    EXPECT_EQ(sumOfFirst(std::make_integer_sequence<int, 22>()), 231);
    EXPECT_THROW(sumOfFirst(std::make_integer_sequence<int, 23>()), StateError);
}

}  // namespace
}  // namespace trx
