#include "platform/core/Singleton.hpp"

#include <gtest/gtest.h>

namespace {

/// Every test starts with none of the last one's singletons or objects.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { trx::endSingletons(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
