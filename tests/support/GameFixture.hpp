#pragma once

#include "harness/Harness.hpp"

#include <gtest/gtest.h>

namespace trx {

/// The whole game, for the tests under game/ and play/. It must exit cleanly at the end of each.
class GameFixture : public testing::Test, public Owner {
protected:
    explicit GameFixture(HarnessOptions options = {}) : game(std::move(options)) {}

    void TearDown() override { EXPECT_EQ(game.running() ? game.quit() : 0, 0); }

    Harness game;
};

}  // namespace trx
