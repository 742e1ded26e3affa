#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

#include <string_view>

namespace trx {

class MTextField;
class Sprite;

// What the windows of a run have in common.

/// From a window's edge to its content, and between neighbours inside it.
inline constexpr double windowMargin = 22;
inline constexpr double windowGap = 12;

/// A line in the outlined style, with that anchor of it at `position`; see place().
Ref<MTextField> addLabel(Sprite& parent, std::string_view text, double size, Color color, Point anchor, Point position);

/// A darker, rounded field that groups what lies on it.
void addInset(Sprite& parent, const Rectangle& area, double darkness = 0.3);

/// The driver, standing with the middle of the body's bottom edge at `feet`.
void addDriverFigure(Sprite& parent, std::string_view driverID, Point feet, double scale = 1);

}  // namespace trx
