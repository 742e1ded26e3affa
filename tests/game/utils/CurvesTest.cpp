/*
 * Pins the numeric results of the slope table, the easing curves and the plane geometry helpers.
 * The tests share no state and call the functions directly. Comparisons are exact where a result
 * must not drift by a bit, and allow a tolerance where rounding differs between formulas that
 * should agree.
 */
#include "game/display/fx/math/MathGeometric.hpp"
#include "game/display/fx/math/VectorMath.hpp"
#include "game/utils/EaseFunction.hpp"
#include "game/utils/SlopeFunctionUtil.hpp"

#include <gtest/gtest.h>

#include <array>

namespace trx {
namespace {

using Ease = EaseFunction;

TEST(SlopeTable, GivesExactEntriesAndWrapsOutsideItsRange) {
    // Just past 1 the lookup starts again at the first entry, and negative input counts back from
    // the end, so -0.5 gives 1 - 0.49847 = 0.50153. NAN must give 0 too, not an index made from
    // it.
    const std::pair<double, double> cases[] = {
        {0, 0},
        {0.25, 0.14536358678056716},
        {0.5, 0.4984660216185168},
        {0.75, 0.8524670401879526},
        {1, 0.9999976469047881},
        {1.001, 0},
        {2, 0.9999905876413006},
        {-0.5, 0.5015339783814831},
        {-0.0001, 0},
        {NAN, 0},
    };
    for (const auto& [value, entry] : cases) EXPECT_EQ(SlopeFunctionUtil::slope(value), entry) << value;
    EXPECT_EQ(SlopeFunctionUtil::sSlopeLUT()[512], 0.4999999999999999);
}

TEST(EaseFunction, EachFamilyRunsFromStartToEndAndItsFormsMirrorEachOther) {
    const std::array<Ease::Curve, 3> families[] = {
        {Ease::easeInSine, Ease::easeOutSine, Ease::easeInOutSine},
        {Ease::easeInQuad, Ease::easeOutQuad, Ease::easeInOutQuad},
        {Ease::easeInCubic, Ease::easeOutCubic, Ease::easeInOutCubic},
        {Ease::easeInQuart, Ease::easeOutQuart, Ease::easeInOutQuart},
        {Ease::easeInQuint, Ease::easeOutQuint, Ease::easeInOutQuint},
        {Ease::easeInExpo, Ease::easeOutExpo, Ease::easeInOutExpo},
        {Ease::easeInCircular, Ease::easeOutCircular, Ease::easeInOutCircular},
        {Ease::easeInBounce, Ease::easeOutBounce, Ease::easeInOutBounce},
        {Ease::easeInBack, Ease::easeOutBack, Ease::easeInOutBack},
        {Ease::easeInElastic, Ease::easeOutElastic, Ease::easeInOutElastic},
    };
    for (const auto& [in, out, inOut] : families) {
        EXPECT_NEAR(in(0, 2, 3, 10), 2, 1e-12);
        EXPECT_NEAR(in(10, 2, 3, 10), 5, 1e-12);
        for (const double t : {0, 1, 3, 5, 8, 10}) {
            // The curves start at 2 and change by 3 over 10, so mirrored values add up to 2 + 5 =
            // 7. For the quadratic at t = 3: in gives 2 + 3 * 0.09 = 2.27, and out at 7 gives
            // 4.73.
            EXPECT_NEAR(in(t, 2, 3, 10) + out(10 - t, 2, 3, 10), 7, 1e-12);
            EXPECT_NEAR(inOut(t, 2, 3, 10) + inOut(10 - t, 2, 3, 10), 7, 1e-12);
        }
    }
    EXPECT_NEAR(Ease::CUSTOM_OUT_BACK_QUADRATIC(0.4313, 0, 1, 1), 1.3932, 1e-4);
}

TEST(EaseFunction, NormalizingClampsOnlyAbove) {
    // A quarter of the time gives 4 * 0.25^3 = 0.0625 of the way from 1 to 5, hence 1 + 4 * 0.0625
    // = 1.25.
    EXPECT_EQ(Ease::normalizeEase(Ease::easeInOutCubic, 1, 5, 500, 2000), 1.25);
    EXPECT_EQ(Ease::normalizeEase(Ease::easeInOutCubic, 1, 5, 1500, 2000), 4.75);
    EXPECT_EQ(Ease::normalizeEase(Ease::easeLinear, 1, 5, 2001, 2000), 5);
    // Time before the start is not clamped: -1000 / 2000 = -0.5, and 1 + 4 * -0.5 = -1.
    EXPECT_EQ(Ease::normalizeEase(Ease::easeLinear, 1, 5, -1000, 2000), -1);
}

TEST(MathGeometric, AnglesStartUpwardsAndGrowClockwise) {
    EXPECT_EQ(MathGeometric::_getVectorByAngle(pi / 2), (Point{1, -6.123233995736766e-17}));
    EXPECT_EQ(MathGeometric::_getAngleValues(0, 0, 1, -1), 0.7853981633974483);
    EXPECT_EQ(MathGeometric::_getAngleValues(0, 0, 0, 0), pi);
    EXPECT_EQ(MathGeometric::_angleNormalize2(-7), 5.5663706143591725);
    // Adding a full turn to so small a negative angle rounds to the full turn itself, which has to
    // come out as 0.
    EXPECT_EQ(MathGeometric::_angleNormalize2(-1e-17), 0);
    EXPECT_EQ(MathGeometric::_angleDiferentFast(0, pi), -pi);
}

TEST(MathGeometric, SegmentsCrossAndReflect) {
    const Point origin{0, 0}, right{10, 0}, top{5, -5}, bottom{5, 5};
    const VectorMath across(origin, right), down(top, bottom);

    const auto crossing = MathGeometric::_findIntersection(across, down);
    ASSERT_TRUE(crossing);
    EXPECT_TRUE(crossing->_collide);
    EXPECT_EQ(crossing->_t2, 0.5);
    EXPECT_EQ(crossing->_intersection, (Point{5, 0}));
    EXPECT_FALSE(MathGeometric::_vectorCollision(across, VectorMath(right, origin)));
    // The direction (3, 4) has length 5; the result is scaled to length 1 and has its y turned
    // over by the horizontal line.
    EXPECT_EQ(MathGeometric::_bounceByLines({3, 4}, origin, right, origin), (Point{0.6, -0.8}));
}

}  // namespace
}  // namespace trx
