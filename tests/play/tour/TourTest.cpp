#include "pilot/TourStops.hpp"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(tourStops()), [](const auto& test) {
    std::string name = test.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace trx
