#pragma once

#include "harness/support/TemporaryFolder.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/runtime/Runtime.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace trx {

/// Gives a test a headless Runtime: a GL context, the virtual clock, seeded randomness, a temporary data folder and
/// the build's assets. The stores stay in memory. An error that reaches the ErrorEdge fails the test, unless the test
/// takes it. As an Owner, the fixture can listen to signals itself.
class RuntimeFixture : public testing::Test, public Owner {
protected:
    explicit RuntimeFixture(PixelSize window = {1280, 720}, ServiceMode services = ServiceMode::None);
    ~RuntimeFixture() override;

    Runtime& runtime() { return *_runtime; }
    /// Runs frames, drawing each.
    void step(int frames = 1);
    /// Runs frames without drawing, which is much quicker.
    void skip(int frames);
    /// Draws the present state and reads it back.
    Snapshot snapshot();

    /// The errors that have reached the edge so far; they then count as expected.
    std::vector<UncaughtError> takeErrors() { return std::exchange(_errors, {}); }

    TemporaryFolder dataFolder;

private:
    Owner _errorWatch;
    std::vector<UncaughtError> _errors;
    std::optional<Runtime> _runtime;
};

}  // namespace trx
