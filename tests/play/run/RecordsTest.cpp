#include "game/display/ui/currency/CurrencyButton.hpp"
#include "game/display/ui/decor/AnimatedPhotoShare.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/objects/terrain/pickups/RecordSign.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "platform/services/demo/DemoCard.hpp"
#include "play/run/RunFixture.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace trx {
namespace {

using namespace testing;

/// How far a run beats, or equals, a best that was there before it, in world units (a metre is 100).
struct Margin {
    int units;
    const char* name;
};

void PrintTo(const Margin& margin, std::ostream* out) {
    *out << margin.name;
}

/// A run that ends in the eleventh game, from when a new track best brings the rating prompt, by a driver of level 3,
/// from which a shared record earns coins.
class Records : public RunFixture, public WithParamInterface<Margin> {
protected:
    Records() : RunFixture({.launch = {.services = ServiceMode::Demo}}) {}

    /// Carries the vehicle to `goalX` and pauses the run, which holds its best distance; gives that distance.
    int driveAndPause(double goalX) {
        startGame(11, "dm", 22000);
        driver().setLastRewardedLevel(99);  // no level-up window
        carryTo(goalX);
        game.press("WND_OPTIONS");
        game.untilWindow("OptionsWindow");
        return run().milestones().furthest();
    }
    /// Gives the run up and answers the cards that show over the game-over window; gives their titles.
    std::vector<std::string> endAndAnswerCards() {
        game.press("_game_over_window");
        game.untilWindow("GameOverWindow");
        std::vector<std::string> cards;
        for (game.wait(30); DemoCard::top(); game.wait(30)) {
            cards.push_back(DemoCard::top()->title());
            game.tap(DemoCard::top()->placeOf(cards.back() == "Rate game" ? "Later" : "Close"));
            game.wait(2);
        }
        game.untilWindow("GameOverWindow");
        return cards;
    }
    /// What the button under the photo of the run offers for sharing it.
    std::vector<std::string> shareOffer() const {
        for (DisplayObject* object : shownIn(*game.window())) {
            if (auto* photo = dynamic_cast<AnimatedPhotoShare*>(object)) return textsIn(*photo->shareBtn);
        }
        ADD_FAILURE() << "no photo of the run";
        return {};
    }
    /// In a new run, the sign of a best at `furthest` stands 2 m before the sign of a best 2 m beyond it.
    void expectSignsInTheNextRun(int furthest) {
        game.startRun();
        carryTo(x() + furthest);
        const std::optional<double> own = signReading(fmt::format("{}m", furthest / 100));
        const std::optional<double> beyond = signReading(fmt::format("{}m", (furthest + 200) / 100));
        ASSERT_TRUE(own && beyond);
        EXPECT_EQ(*beyond - *own, 200);
    }
    /// The x of the record sign that reads that text, in this run.
    std::optional<double> signReading(const std::string& text) const {
        for (DisplayObject* object : shownIn(run())) {
            if (auto* sign = dynamic_cast<RecordSign*>(object); sign && textsIn(*sign) == std::vector{text}) {
                return sign->parent()->x();
            }
        }
        return {};
    }
};

using TrackRecords = Records;

TEST_P(TrackRecords, FallToAnyLeadAndBringTheGainThePromptAndTheShareReward) {
    const int margin = GetParam().units;
    const bool beaten = margin > 0;
    const int furthest = driveAndPause(63000);  // beyond 600 m, from which a shared record earns coins
    track().setBestDistance(furthest - margin);
    track().setBestDriverID("bd");
    const std::vector<std::string> cards = endAndAnswerCards();

    EXPECT_EQ(track().bestDistance(), furthest);
    EXPECT_EQ(track().bestDriverID(), beaten ? "dm" : "bd");
    const auto gain = MatchesRegex("\\+[0-9]+ m");
    if (beaten) {
        EXPECT_THAT(windowTexts(), Contains(fmt::format("+{} m", margin / 100)));
    } else {
        EXPECT_THAT(windowTexts(), Not(Contains(gain)));
    }
    EXPECT_EQ(std::ranges::count(cards, "Rate game"), beaten ? 1 : 0);
    EXPECT_THAT(cards, Contains("Advert"));
    const auto reward = MatchesRegex("\\+[1-9][0-9]*");
    if (beaten) {
        EXPECT_THAT(shareOffer(), Contains(reward));
    } else {
        EXPECT_THAT(shareOffer(), Not(Contains(reward)));
    }
}

INSTANTIATE_TEST_SUITE_P(Margins, TrackRecords,
                         Values(Margin{1, "byAHundredthOfAMetre"}, Margin{99, "byLessThanAMetre"},
                                Margin{100, "byAMetre"}, Margin{0, "equalled"}),
                         [](const TestParamInfo<Margin>& info) { return std::string(info.param.name); });

// Another driver holds the track's best, far beyond. The driver's own best stands on a sign in the next run, which is
// measured against the sign of a third driver's best, 2 m beyond this run.
using DriversOwnRecords = Records;

TEST_P(DriversOwnRecords, FallToAnyLeadAndStandOnTheirSignInTheNextRun) {
    const int margin = GetParam().units;
    const int furthest = driveAndPause(10000);
    track().setDriversBestDistance("bd", 90000);
    track().setDriversBestDistance("bm", furthest + 200);
    track().setDriversBestDistance("dm", furthest - margin);
    const std::vector<std::string> cards = endAndAnswerCards();

    EXPECT_EQ(track().getDriversBestDistance("dm"), furthest);
    EXPECT_EQ(track().bestDistance(), 90000);
    EXPECT_THAT(windowTexts(), Not(Contains(MatchesRegex("\\+[0-9]+ m"))));
    EXPECT_THAT(cards, Not(Contains("Rate game"))) << "only a track's best brings it";

    expectSignsInTheNextRun(furthest);
}

INSTANTIATE_TEST_SUITE_P(Margins, DriversOwnRecords, Values(Margin{1, "byAHundredthOfAMetre"}, Margin{100, "byAMetre"}),
                         [](const TestParamInfo<Margin>& info) { return std::string(info.param.name); });

// The driver's own best lies far beyond, so that the vehicle's best has a sign of its own, which is measured against
// the sign of another vehicle's best, 2 m beyond this run.
using VehiclesOwnRecords = Records;

TEST_P(VehiclesOwnRecords, FallToAnyLeadAndStandOnTheirSignInTheNextRun) {
    const int margin = GetParam().units;
    const int furthest = driveAndPause(10000);
    const std::string vehicle = PlayerData::current().currentVehicleID();
    const std::string other = vehicle == VehiclePresets::BUGGY ? VehiclePresets::MUSTANG : VehiclePresets::BUGGY;
    track().setDriversBestDistance("dm", 90000);
    track().setVehicleBestDistance(other, furthest + 200);
    track().setVehicleBestDistance(vehicle, furthest - margin);
    endAndAnswerCards();

    EXPECT_EQ(track().getVehicleBestDistance(vehicle), furthest);
    EXPECT_EQ(track().getDriversBestDistance("dm"), 90000);

    expectSignsInTheNextRun(furthest);
}

INSTANTIATE_TEST_SUITE_P(Margins, VehiclesOwnRecords,
                         Values(Margin{1, "byAHundredthOfAMetre"}, Margin{100, "byAMetre"}),
                         [](const TestParamInfo<Margin>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trx
