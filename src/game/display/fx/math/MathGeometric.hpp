#pragma once

#include "game/display/fx/math/IntersectionPoint.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

struct VectorMath;

/// Angles and vectors. Angles are in radians; 0 points up and they grow clockwise on the screen.
class MathGeometric {
public:
    static constexpr double DOUBLE_PI = 2 * pi;

    /// The angle of a direction, in [0, 2 pi]; pi where there is no direction.
    static double _getAngleValues(double startX, double startY, double goalX, double goalY);
    static double _getAngle(Point start, Point goal);
    static double _getAngleByVector(Point vector);

    static Point _getVectorByAngle(double angle);
    /// With 0 pointing right instead of up.
    static Point _getVectorByAngleMatematic(double angle);
    /// The unit direction from start to goal; down if they are the same.
    static Point _getVectorByPoints(Point start, Point goal);
    static Point _getVectorByPointsValues(double startX, double startY, double goalX, double goalY);
    /// The vector's direction turned clockwise, as a unit vector.
    static Point _rotateVector(Point vector, double angle);
    static Point _normalizeVector(Point vector);
    static constexpr Point _getLeftNormal(Point vector) { return {vector.y, -vector.x}; }
    static constexpr Point _getRightNormal(Point vector) { return {-vector.y, vector.x}; }

    /// Into (-2 pi, pi]: only angles beyond pi are turned back.
    static double _angleNormalize(double angle);
    /// Into [0, 2 pi).
    static double _angleNormalize2(double angle);
    /// The shorter signed turn between two angles. Note the opposite orders of their arguments.
    static double _angleDiferent(double angleTo, double currentAngle);
    static double _angleDiferentFast(double actualAngle, double gotoAngle);
    /// 1 for an angle that points into the left half, else 0.
    static int _getQuadrant(double angle);
    static int _getQuadrantMath(double angle);

    static double _distance(Point start, Point goal);
    static double _distanceByValues(double startX, double startY, double endX, double endY);
    /// The vector's length; NaN if it is vertical.
    static double _radiusFromVector(Point vector);
    static constexpr double _circuitCircle(double radius) { return DOUBLE_PI * radius; }

    /// The part of a segment along the unit direction (dx, dy).
    static Point _projectVector(const VectorMath& a, double dx, double dy);
    /// The unit direction of `a` reflected on the line of `b`.
    static Point _bounce(const VectorMath& a, const VectorMath& b);
    static Point _bounceByLines(Point point1A, Point point1B, Point point2A, Point point2B);

    /// None for parallel segments.
    static std::optional<IntersectionPoint> _findIntersection(const VectorMath& a, const VectorMath& b);
    /// Whether the rays from the two starts meet; with `lines`, within at least one of the segments.
    static bool _vectorCollision(const VectorMath& a, const VectorMath& b, bool lines = false);
    /// Whether the ray of `a` crosses the segment `b`.
    static bool _isVectorOnLine(const VectorMath& a, const VectorMath& b);

    /// All four edges belong to the rectangle. The point form compares whole numbers.
    static bool _inRectangleFastValues(double pointX, double pointY, const Rectangle& rectangle);
    static bool _inRectangleFast(Point point, const Rectangle& rectangle);
    static bool _inTolerance(double a, double b, double tolerance);
    /// 0 at the start and 1 at the end, unclamped.
    static constexpr double _getT(double start, double end, double current) {
        return (current - start) / (end - start);
    }
};

}  // namespace trx
