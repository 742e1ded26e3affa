#pragma once

#include "platform/core/Geometry.hpp"

namespace trx {

class DisplayObject;

/// Points of an object's bounds, as fractions of their size.
namespace anchor {
inline constexpr Point topLeft{0, 0};
inline constexpr Point topRight{1, 0};
inline constexpr Point left{0, 0.5};
inline constexpr Point center{0.5, 0.5};
inline constexpr Point right{1, 0.5};
inline constexpr Point bottomLeft{0, 1};
inline constexpr Point bottomRight{1, 1};
}  // namespace anchor

/// Moves an object, by whole points, until that point of its bounds lies at `position` in its parent.
void place(DisplayObject& object, Point anchor, Point position);

/// Scales down an object that is wider than that.
void shrinkToWidth(DisplayObject& object, double maxWidth);

}  // namespace trx
