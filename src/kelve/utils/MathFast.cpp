/*
 * Rounding, distance and direction helpers, many of which go through 32-bit integers. Those suit
 * values within that range; the variants on doubles keep fractions and large values.
 */
#include "kelve/utils/MathFast.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/core/Random.hpp"

namespace trx {
namespace {

Point truncated(Point point) {
    return {static_cast<double>(toInt32(point.x)), static_cast<double>(toInt32(point.y))};
}

/// Unsigned arithmetic wraps where signed would overflow.
int wrappedLengthSquared(std::uint32_t dx, std::uint32_t dy) {
    return static_cast<int>(dx * dx + dy * dy);
}

}  // namespace

double MathFast::_floor(double value) {
    // toInt32() cuts towards zero, so a negative fraction is first moved down by one: -2.5 becomes
    // -3.5 and then -3. Whole numbers are returned early, or -3 would become -4.
    if (value < 0) return value == toInt32(value) ? value : toInt32(value - 1);
    return toInt32(value);
}

double MathFast::_ceil(double value) {
    if (value > 0) return value == toInt32(value) ? value : toInt32(value + 1);
    return toInt32(value);
}

int MathFast::_round(double value) {
    return toInt32(value > 0 ? value + 0.5 : value - 0.5);
}

double MathFast::_twoDigitRound(double value) {
    // The hundredfold value must fit 32 bits, which limits the input to about 21 million either
    // way.
    return _round(100 * value) / 100.0;
}

double MathFast::_randomRange(double a, double b) {
    return a > b ? _rangeByT(randomUnit(), b, a) : _rangeByT(randomUnit(), a, b);
}

int MathFast::_calculateIntPointDistanceSquared(Point a, Point b) {
    // A negative difference wraps, but its square still comes out right modulo 2^32: -3 gives 9.
    return wrappedLengthSquared(toUint32(a.x - b.x), toUint32(a.y - b.y));
}

int MathFast::_calculateIntDistanceSquared(int x1, int y1, int x2, int y2) {
    // The parameters convert the ints to unsigned before subtracting, so distant coordinates
    // cannot overflow.
    const auto difference = [](std::uint32_t a, std::uint32_t b) { return a - b; };
    return wrappedLengthSquared(difference(x1, x2), difference(y1, y2));
}

double MathFast::_calculateNumberDistanceSquared(double x1, double y1, double x2, double y2) {
    const Point difference{x1 - x2, y1 - y2};
    return difference.dot(difference);
}

double MathFast::_calculatePointDistance(Point a, Point b) {
    return (a - b).length();
}

double MathFast::_calculateIntDistance(int x1, int y1, int x2, int y2) {
    // The squared distance must stay below 2^31, a distance of about 46340; a sum that wraps to a
    // negative number gives NaN.
    return std::sqrt(_calculateIntDistanceSquared(x1, y1, x2, y2));
}

Point MathFast::_normalizeVector(Point vector) {
    return vector / vector.length();
}

Point MathFast::_getNormalVectorByPoints(Point start, Point goal) {
    return _normalizeVector(goal - start);
}

Point MathFast::_getNormalizedVectorByIntPoints(Point start, Point goal) {
    return _normalizeVector(truncated(goal - start));
}

std::optional<Point> MathFast::_getNormalizedOrthogonalVectorByIntPoints(Point start, Point end) {
    const Point difference = truncated(end - start);
    // Points less than one apart on both axes count as equal here.
    if (difference == Point{}) return std::nullopt;
    // A difference of (3, 4) gives (4, -3), and divided by its length 5, (0.8, -0.6).
    return _normalizeVector({difference.y, -difference.x});
}

}  // namespace trx
