/*
 * Visits each stop that tourStops() returns as a test of its own, in a small window, and fails if
 * the visit throws. A separate test checks that the language given to a visit is already in force
 * at a stop that starts from the launch.
 */
#include "kelve/Game.hpp"
#include "pilot/TourStops.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace trx {

void PrintTo(const TourStop& stop, std::ostream* out) {
    *out << stop.name;
}

namespace {

class Tour : public testing::TestWithParam<TourStop> {};

TEST_P(Tour, IsReachedWithNoErrorAndNoMissingContent) {
    EXPECT_NO_THROW(GetParam().visit({.launch = {.window = {480, 270}}}));
}

TEST(TourLanguage, ReachesAStopThatSetsOffBeforeTheFirstFrame) {
    const TourStop stop{"from-launch", TourStop::Launch, "until screen scr_menu"};
    std::string shown;
    stop.visit({.launch = {.window = {480, 270}}}, "de-DE", [&](Harness&) { shown = Game::text("VEHICLES"); });
    EXPECT_EQ(shown, "Fahrzeuge");
    EXPECT_THAT(
        [&] { stop.visit({}, "xx-XX"); },
        testing::ThrowsMessage<HarnessFailure>(testing::HasSubstr("\"xx-XX\" is not one of the game's languages")));
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(tourStops()), [](const auto& test) {
    std::string name = test.param.name;
    // GoogleTest rejects a hyphen in a parameterised test's name, so "buy-track" is registered as
    // "buy_track".
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace trx
