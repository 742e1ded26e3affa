#pragma once

#include <cstdint>

namespace trx {

/// The repeatable random numbers: a 32-bit xorshift generator. Every track's hills follow from its exact sequence.
class FastRandom {
public:
    explicit constexpr FastRandom(std::uint32_t initSeed) { setSeed(initSeed); }

    /// Restarts the sequence without stepping: `randNumber` becomes the seed's own value.
    constexpr void setSeed(std::uint32_t seed) {
        _seed = seed;
        randNumber = seed * FASTRANDOMTOFLOAT;
    }

    /// Steps once; the result lies in [0, 1).
    constexpr double nextRand() {
        setSeed(fastRandNextSeed(_seed));
        return randNumber;
    }

    /// The state one step after `seed`. Only 0 steps to 0.
    static constexpr std::uint32_t fastRandNextSeed(std::uint32_t seed) {
        seed ^= seed << 21;
        seed ^= seed >> 3;
        seed ^= seed << 4;
        return seed;
    }

    /// The first number that a generator with this seed draws.
    static constexpr double fastRandSeeded(std::uint32_t seed) { return FastRandom(seed).nextRand(); }

    /// The value of the current state, in [0, 1).
    double randNumber = 0;

private:
    static constexpr double FASTRANDOMTOFLOAT = 0x1p-32;

    std::uint32_t _seed = 0;
};

}  // namespace trx
