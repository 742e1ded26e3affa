#pragma once

#include "platform/core/Geometry.hpp"

namespace trx {

/// A directed segment between two points that its owner keeps. Call _update() after moving them.
struct VectorMath {
    VectorMath(const Point& start, const Point& end);
    VectorMath(Point&&, const Point&) = delete;
    VectorMath(const Point&, Point&&) = delete;

    void _update();

    Point direction() const { return {_vectorX, _vectorY}; }
    Point delta() const { return {_absolutePositionX, _absolutePositionY}; }

    double _vectorX = 0;  ///< unit direction; zero for a segment without length
    double _vectorY = 0;
    double _normalLeftX = 0;  ///< the normals are as long as the segment
    double _normalLeftY = 0;
    double _normalRightX = 0;
    double _normalRightY = 0;
    double _length = 0;
    double _absolutePositionX = 0;  ///< end minus start
    double _absolutePositionY = 0;
    const Point& _pointA;  ///< the end
    const Point& _pointB;  ///< the start
};

}  // namespace trx
