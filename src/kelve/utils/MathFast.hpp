#pragma once

#include "platform/core/Geometry.hpp"

#include <cstdint>
#include <optional>

namespace trx {

/// Scalar and point helpers that work by comparison. Whole-number results wrap to 32 bits.
class MathFast {
public:
    static constexpr double _abs(double value) { return value >= 0 ? value : -value; }
    static constexpr int _absInt(int value) {
        return value >= 0 ? value : static_cast<int>(-static_cast<std::uint32_t>(value));
    }

    /// On a tie these give the first argument, with a NaN the second.
    static constexpr double _min(double a, double b) { return a <= b ? a : b; }
    static constexpr double _max(double a, double b) { return a >= b ? a : b; }
    static constexpr int _minInt(int a, int b) { return a <= b ? a : b; }
    static constexpr int _maxInt(int a, int b) { return a >= b ? a : b; }
    static constexpr std::uint32_t _minUInt(std::uint32_t a, std::uint32_t b) { return a <= b ? a : b; }
    static constexpr std::uint32_t _maxUInt(std::uint32_t a, std::uint32_t b) { return a >= b ? a : b; }

    static double _floor(double value);
    static double _ceil(double value);
    /// Halves go away from zero.
    static int _round(double value);
    static double _twoDigitRound(double value);

    /// Both ends belong to the range.
    static constexpr bool _isRange(int found, int from, int to) { return from <= found && found <= to; }
    static constexpr bool _isRangeNumber(double found, double from, double to) { return from <= found && found <= to; }

    /// `start` at t = 0 and `end` at t = 1, unclamped.
    static constexpr double _rangeByT(double t, double start, double end) { return t * (end - start) + start; }
    /// An unrepeatable number from the smaller bound up to the larger; they may come in either order.
    static double _randomRange(double a, double b);

    static constexpr double _distanceToNumber(double a, double b) { return a > b ? a - b : b - a; }
    static int _calculateIntPointDistanceSquared(Point a, Point b);
    static int _calculateIntDistanceSquared(int x1, int y1, int x2, int y2);
    static double _calculateNumberDistanceSquared(double x1, double y1, double x2, double y2);
    static double _calculatePointDistance(Point a, Point b);
    static double _calculateIntDistance(int x1, int y1, int x2, int y2);

    /// Unit vectors; NaN where there is no direction.
    static Point _normalizeVector(Point vector);
    static Point _getNormalVectorByPoints(Point start, Point goal);
    static Point _getNormalizedVectorByIntPoints(Point start, Point goal);
    /// The left normal of the truncated difference; none if that is zero.
    static std::optional<Point> _getNormalizedOrthogonalVectorByIntPoints(Point start, Point end);
};

}  // namespace trx
