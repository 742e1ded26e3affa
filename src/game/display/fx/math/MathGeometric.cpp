/*
 * Converts between directions and angles, compares angles, and reflects and intersects segments.
 * Most angle functions share one convention, 0 up and clockwise with y growing downwards, which
 * _getAngleByVector() and _getVectorByAngle() translate in the two directions. The segment
 * functions work on VectorMath values and rely on their derived fields being up to date. The ray
 * and segment tests are all readings of the two parameters that _findIntersection() computes.
 */
#include "game/display/fx/math/MathGeometric.hpp"

#include "game/display/fx/math/VectorMath.hpp"
#include "kelve/utils/MathFast.hpp"

namespace trx {

double MathGeometric::_getAngleValues(double startX, double startY, double goalX, double goalY) {
    return _getAngle({startX, startY}, {goalX, goalY});
}

double MathGeometric::_getAngle(Point start, Point goal) {
    return _getAngleByVector(goal - start);
}

double MathGeometric::_getAngleByVector(Point vector) {
    // atan2 with x first measures from straight down, and subtracting from pi turns that into
    // clockwise from up: (0, -1) gives 0, (1, 0) gives pi / 2 and (-1, 0) gives 3/2 pi. A zero
    // vector gives atan2(0, 0) = 0 and so pi.
    return pi - std::atan2(vector.x, vector.y);
}

Point MathGeometric::_getVectorByAngle(double angle) {
    return {std::sin(angle), -std::cos(angle)};
}

Point MathGeometric::_getVectorByAngleMatematic(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

Point MathGeometric::_getVectorByPoints(Point start, Point goal) {
    // This angle is measured from straight down, unlike those of the class, and serves only the
    // next line, where sine and cosine swap places to match. Do not pass it to
    // _getVectorByAngle().
    const double angle = std::atan2(goal.x - start.x, goal.y - start.y);
    return {std::sin(angle), std::cos(angle)};
}

Point MathGeometric::_getVectorByPointsValues(double startX, double startY, double goalX, double goalY) {
    return _getVectorByPoints({startX, startY}, {goalX, goalY});
}

Point MathGeometric::_rotateVector(Point vector, double angle) {
    return _getVectorByAngle(_getAngleByVector(vector) + angle);
}

Point MathGeometric::_normalizeVector(Point vector) {
    return MathFast::_normalizeVector(vector);
}

double MathGeometric::_angleNormalize(double angle) {
    // fmod keeps the sign of its argument: 3/2 pi becomes -pi / 2, but -3/2 pi stays as it is.
    angle = std::fmod(angle, DOUBLE_PI);
    return angle > pi ? angle - DOUBLE_PI : angle;
}

double MathGeometric::_angleNormalize2(double angle) {
    // -pi / 2 becomes 3/2 pi. A negative multiple of the full turn gives exactly 2 pi here, which
    // the second fmod brings to 0.
    if (angle < 0) angle = DOUBLE_PI + std::fmod(angle, DOUBLE_PI);
    return std::fmod(angle, DOUBLE_PI);
}

double MathGeometric::_angleDiferent(double angleTo, double currentAngle) {
    return std::atan2(std::sin(angleTo - currentAngle), std::cos(angleTo - currentAngle));
}

double MathGeometric::_angleDiferentFast(double actualAngle, double gotoAngle) {
    // From 0.1 to 6.2 the plain difference is 6.1, more than half a turn, so the result is 6.1 - 2
    // pi, about -0.18. A difference of exactly pi comes back as -pi.
    const double difference = std::fmod(gotoAngle - actualAngle, DOUBLE_PI);
    if (std::abs(difference) < pi) return difference;
    return difference < 0 ? difference + DOUBLE_PI : difference - DOUBLE_PI;
}

int MathGeometric::_getQuadrant(double angle) {
    return _angleNormalize2(angle) >= pi ? 1 : 0;
}

int MathGeometric::_getQuadrantMath(double angle) {
    angle = std::fmod(angle, DOUBLE_PI);
    if (angle < 0) return angle >= -pi / 2 ? 0 : 1;
    return angle <= pi / 2 ? 1 : 0;
}

double MathGeometric::_distance(Point start, Point goal) {
    return (goal - start).length();
}

double MathGeometric::_distanceByValues(double startX, double startY, double endX, double endY) {
    return _distance({startX, startY}, {endX, endY});
}

double MathGeometric::_radiusFromVector(Point vector) {
    return vector.x / _normalizeVector(vector).x;
}

Point MathGeometric::_projectVector(const VectorMath& a, double dx, double dy) {
    const Point direction{dx, dy};
    // Correct only for a unit direction; a longer one would scale the result by the square of its
    // length.
    return direction * a.delta().dot(direction);
}

// Splits `a` into a part along `b` and a part across it, then turns the second round: (1, 1) on a
// horizontal line gives (1, -1), scaled to length 1. Which way `b` runs makes no difference.
Point MathGeometric::_bounce(const VectorMath& a, const VectorMath& b) {
    const Point along = _projectVector(a, b._vectorX, b._vectorY);
    // The normals carry the segment's length, so they are divided by it to become unit directions;
    // `b` must not have length 0.
    const Point across = _projectVector(a, b._normalLeftX / b._length, b._normalLeftY / b._length);
    return _normalizeVector(along - across);
}

Point MathGeometric::_bounceByLines(Point point1A, Point point1B, Point point2A, Point point2B) {
    // VectorMath takes the start first, so both vectors run from their B point to their A point,
    // and the result is the reflection of that movement.
    return _bounce(VectorMath(point1B, point1A), VectorMath(point2B, point2A));
}

std::optional<IntersectionPoint> MathGeometric::_findIntersection(const VectorMath& a, const VectorMath& b) {
    // Only exactly equal or opposite directions count as parallel. Nearly parallel lines still
    // give a crossing, possibly far outside both segments.
    if (a.direction() == b.direction() || a.direction() == -b.direction()) return std::nullopt;

    const Point between = b._pointB - a._pointB;
    // Crossing both sides of the line equation with the other segment's delta removes that
    // segment's unknown. For (0, 0) to (4, 0) and (1, -1) to (1, 1) this gives 2 / 8 = 0.25 along
    // the first and 0.5 along the second, so they meet at (1, 0).
    const double alongA = between.cross(b.delta()) / a.delta().cross(b.delta());
    const double alongB = (-between).cross(a.delta()) / b.delta().cross(a.delta());
    const bool onA = MathFast::_isRangeNumber(alongA, 0, 1);
    const bool onB = MathFast::_isRangeNumber(alongB, 0, 1);
    return IntersectionPoint{onA && onB, onA || onB, alongA, alongB, a._pointB + a.delta() * alongA};
}

bool MathGeometric::_vectorCollision(const VectorMath& a, const VectorMath& b, bool lines) {
    const auto crossing = _findIntersection(a, b);
    // A parameter of at least 0 lies on the ray from that segment's start, with no limit at the
    // far end.
    return crossing && crossing->_t1 >= 0 && crossing->_t2 >= 0 && (!lines || crossing->_collisionPredicted);
}

bool MathGeometric::_isVectorOnLine(const VectorMath& a, const VectorMath& b) {
    const auto crossing = _findIntersection(a, b);
    return crossing && crossing->_t1 >= 0 && MathFast::_isRangeNumber(crossing->_t2, 0, 1);
}

bool MathGeometric::_inRectangleFastValues(double pointX, double pointY, const Rectangle& rectangle) {
    return MathFast::_isRangeNumber(pointX, rectangle.x, rectangle.right()) &&
           MathFast::_isRangeNumber(pointY, rectangle.y, rectangle.bottom());
}

bool MathGeometric::_inRectangleFast(Point point, const Rectangle& rectangle) {
    return MathFast::_isRange(toInt32(point.x), toInt32(rectangle.x), toInt32(rectangle.right())) &&
           MathFast::_isRange(toInt32(point.y), toInt32(rectangle.y), toInt32(rectangle.bottom()));
}

bool MathGeometric::_inTolerance(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

}  // namespace trx
