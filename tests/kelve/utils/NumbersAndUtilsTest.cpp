/*
 * Pins down the exact results of the number, text and container helpers. Random values and table
 * entries are compared without tolerance, so a change of formula or of rounding shows up here.
 * Many cases sit at edges such as zero seeds, 32-bit overflow, reversed bounds and empty
 * containers.
 */
#include "kelve/utils/FastRandom.hpp"
#include "kelve/utils/MathFast.hpp"
#include "kelve/utils/MathUtils.hpp"
#include "kelve/utils/Utils.hpp"
#include "kelve/utils/datastructure/Queue.hpp"

#include <gtest/gtest.h>

namespace trx {
namespace {

// A value is the 32-bit state divided by 2^32, so 2147483648 gives 0.5 and the largest state stays
// just below 1. Seed 0 never leaves 0.
TEST(FastRandom, DrawsTheSequencesThatTheHillsDependOn) {
    const struct {
        std::uint32_t seed;
        std::uint32_t states[4];
        double values[4];
    } cases[] = {
        {0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {1,
         {40108049, 75792675, 1803092343, 2676503753},
         {0.009338382864370942, 0.017646857304498553, 0.41981515078805387, 0.6231720915529877}},
        {10000,
         {440540370, 2418518984, 3023484321, 22172229},
         {0.10257129790261388, 0.5631053317338228, 0.703959800535813, 0.005162374349310994}},
        {12345,
         {2072466910, 1555319093, 540721443, 1237846391},
         {0.4825338046066463, 0.3621259455103427, 0.12589652161113918, 0.2882085719611496}},
    };
    FastRandom random(2147483648);
    EXPECT_EQ(random.randNumber, 0.5);
    for (const auto& [seed, states, values] : cases) {
        random.setSeed(seed);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(random.nextRand(), values[i]);
            // Steps from the listed state rather than from the generator, which checks the static
            // function on its own.
            EXPECT_EQ(FastRandom::fastRandNextSeed(i == 0 ? seed : states[i - 1]), states[i]);
        }
    }
    EXPECT_EQ(FastRandom(4294967295).randNumber, 0.9999999997671694);
}

TEST(MathUtils, TablesCoverAFullTurn) {
    // A turn has 2048 steps, so 1024 is half a turn and 512 a quarter. The cosine there keeps its
    // rounding remainder instead of 0.
    EXPECT_EQ(MathUtils::sCosLUT()[1024], -1);
    EXPECT_EQ(MathUtils::sCosLUT()[512], 6.123233995736766e-17);
    EXPECT_EQ(MathUtils::sSinLUT()[512], 1);
    EXPECT_EQ(MathUtils::sSinLUT()[2047], -0.003067956762966544);
}

TEST(MathFast, RoundsAndWraps) {
    // Halves are rounded away from zero on both sides.
    EXPECT_EQ(MathFast::_round(-2.5), -3);
    EXPECT_EQ(MathFast::_round(2.5), 3);
    EXPECT_EQ(MathFast::_floor(-2.5), -3);
    EXPECT_EQ(MathFast::_floor(-2), -2);
    EXPECT_EQ(MathFast::_ceil(-2.5), -2);
    // The positive counterpart does not fit into 32 bits, so the smallest integer comes back
    // unchanged.
    EXPECT_EQ(MathFast::_absInt(INT32_MIN), INT32_MIN);
    // 65536 squared is 2^32, which wraps to 0 and leaves 3 * 3 = 9.
    EXPECT_EQ(MathFast::_calculateIntDistanceSquared(65536, 3, 0, 0), 9);
    // Both points are cut to (0, 0), and a vector without length has no normal.
    EXPECT_FALSE(MathFast::_getNormalizedOrthogonalVectorByIntPoints({0, 0}, {0.9, -0.9}));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(MathFast::_isRangeNumber(MathFast::_randomRange(60, -60), -60, 60));
}

TEST(Utils, MergesCountsAndPrintsMembers) {
    const Value target = Value::map({{"a", 1}, {"b", true}});
    Utils::mergeObjectProperties(target, Value());
    // The target shares its map, so even a const Value is changed: b is replaced and c added,
    // which makes three. The one-line form does not open nested values; the longer one does.
    Utils::mergeObjectProperties(target, Value::map({{"b", "two"}, {"c", Value::list({Value::map({{"d", 0.5}})})}}));

    EXPECT_EQ(Utils::objectPropertyCount(target), 3);
    EXPECT_EQ(Utils::objectPropertyCount(7), 0);
    EXPECT_EQ(Utils::printObjectPropsInLine(target), "{a=1, b=two, c=[object Object]}");
    EXPECT_EQ(Utils::printObjectProperties(target), "Properties:\na=1\nb=two\nc=[\n\t\t\td=0.5\n\t\t]\n");
}

TEST(Utils, CountsDigits) {
    // Anything below 10 counts as one digit, negative numbers included.
    for (const auto& [number, digits] : {std::pair{-50, 1}, {0, 1}, {9, 1}, {10, 2}, {99999, 5}, {INT32_MAX, 10}}) {
        EXPECT_EQ(Utils::numOfDigitsInInteger(number), digits) << number;
    }
}

TEST(Utils, ScrambledKeysStayAsSavedGamesHaveThem) {
    EXPECT_EQ(Utils::scrambleString("MUSTANG_GOLD 2a"), "ScBfQJ66TXb0m");
}

TEST(Queue, HandsOutTheOldestAndThenNothing) {
    Queue<int> queue;
    queue.write(4);
    queue.write(5);
    EXPECT_EQ(queue.spy(), 4);
    EXPECT_EQ(queue.read(), 4);
    EXPECT_EQ(queue.read(), 5);
    // An empty queue yields the default value of its type instead of failing.
    EXPECT_EQ(queue.read(), 0);
    EXPECT_EQ(queue.l(), 0);
}

}  // namespace
}  // namespace trx
