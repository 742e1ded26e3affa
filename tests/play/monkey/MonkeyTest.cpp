#include "harness/Monkey.hpp"

#include <gmock/gmock.h>

namespace trx {
namespace {

using testing::Contains;

class RandomPlay : public testing::TestWithParam<std::tuple<bool, ServiceMode>> {};

TEST_P(RandomPlay, ReachesRunsAndPurchasesAndBreaksNothing) {
    const auto [rich, services] = GetParam();
    Harness game({.launch = {.window = {854, 480}, .services = services}, .seed = 7});
    Monkey monkey(game, 7);
    if (rich) monkey.startRich();
    monkey.play(20000);

    EXPECT_THAT(monkey.reached(), Contains(testing::Key("GameOverWindow")));
    if (rich) {
        EXPECT_THAT(monkey.reached(), Contains(testing::Key(testing::EndsWith("Bought"))));
    }
    EXPECT_EQ(game.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(FreshAndRich, RandomPlay,
                         testing::Combine(testing::Bool(), testing::Values(ServiceMode::None, ServiceMode::Demo)));

}  // namespace
}  // namespace trx
