/*
 * Derives length, unit direction and both normals from end minus start; _update() has to run again
 * after a point is changed. Points that coincide give direction (0, 0) instead of a division by
 * zero.
 */
#include "game/display/fx/math/VectorMath.hpp"

namespace trx {

VectorMath::VectorMath(const Point& start, const Point& end) : _pointA(end), _pointB(start) {
    _update();
}

void VectorMath::_update() {
    const Point span = _pointA - _pointB;
    _absolutePositionX = span.x;
    _absolutePositionY = span.y;
    _length = span.length();
    _vectorX = _length > 0 ? span.x / _length : 0;
    _vectorY = _length > 0 ? span.y / _length : 0;
    // The normals keep the length of the span: (3, 4) gives (4, -3) and (-4, 3), both of length 5.
    _normalLeftX = span.y;
    _normalLeftY = -span.x;
    _normalRightX = -span.y;
    _normalRightY = span.x;
}

}  // namespace trx
