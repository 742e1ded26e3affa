/*
 * Lets a monkey play the game at random under every pairing of a fresh or rich start with no
 * services or the demo ones, and fails if it misses a window or purchase that the pairing is
 * expected to lead to. Each round plays on, then strikes the goals reached off the list; the
 * checks on goals, driving and a normal end follow the loop.
 */
#include "harness/Monkey.hpp"

#include <gmock/gmock.h>

namespace trx {
namespace {

class RandomPlay : public testing::TestWithParam<std::tuple<bool, ServiceMode>> {};

// Any change to the game gives the monkey another path, so it plays on until it has seen enough.
TEST_P(RandomPlay, ReachesRunsAndPurchasesAndBreaksNothing) {
    constexpr long fewestFrames = 10'000;
    constexpr long mostFrames = 100'000;
    const auto [rich, services] = GetParam();
    const bool demo = services == ServiceMode::Demo;
    std::vector<std::string> missing{"GameOverWindow", "OptionsWindow", demo ? "ShopViewWindow" : "NoInternetWindow"};
    if (rich) missing.insert(missing.end(), {"upgradeBought", "PayToContinueWindow", "PlayerRewardWindow"});
    if (rich && demo) missing.emplace_back("ChartboostRewardWindow");
    if (demo && !rich) missing.emplace_back("FreezeWindow");  // a post under way

    const std::uint64_t seed = 1 + rich + 2 * demo;
    Harness game({.launch = {.window = {427, 240}, .services = services}, .seed = seed});
    Monkey monkey(game, seed);
    if (rich) monkey.startRich();
    // An empty list lowers the limit from 100,000 frames to 10,000, so a monkey that meets its
    // last goal at 30,000 stops there.
    while (monkey.frames() < (missing.empty() ? fewestFrames : mostFrames)) {
        monkey.play(500);
        std::erase_if(missing, [&](const std::string& goal) { return monkey.reached().contains(goal); });
    }

    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_GT(monkey.framesDriven(), monkey.frames() / 5);
    EXPECT_EQ(game.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(FreshAndRich, RandomPlay,
                         testing::Combine(testing::Bool(), testing::Values(ServiceMode::None, ServiceMode::Demo)));

}  // namespace
}  // namespace trx
