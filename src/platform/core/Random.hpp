#pragma once

#include <cstdint>

namespace trx {

/// A uniform number in [0, 1) for whatever need not repeat: particles, sounds, the first driver.
double randomUnit();

inline double randomBetween(double from, double below) {
    return from + (below - from) * randomUnit();
}

/// Makes randomUnit() repeatable until the singletons end. For tests and tools.
void seedRandom(std::uint64_t seed);

}  // namespace trx
