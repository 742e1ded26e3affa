/*
 * Draws random numbers from one shared engine.
 */
#include "platform/core/Random.hpp"

#include "platform/core/Singleton.hpp"

#include <random>

namespace trx {

namespace {
struct RandomSource {
    std::mt19937_64 engine{std::random_device{}()};
};
}  // namespace

double randomUnit() {
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53, never
    // 1.
    return static_cast<double>(singleton<RandomSource>().engine() >> 11) * 0x1p-53;
}

void seedRandom(std::uint64_t seed) {
    singleton<RandomSource>().engine.seed(seed);
}

}  // namespace trx
