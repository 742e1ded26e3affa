#pragma once

#include "platform/core/Geometry.hpp"

#include <initializer_list>

namespace trx {

class DisplayObject;
class Sprite;

/// Fills a window that has nothing but a few buttons: they go into `content`, enlarged, side by side on a darker field
/// that keeps clear of the close button. Gives the size that the window's panel needs.
Point addButtonTray(Sprite& content, std::initializer_list<DisplayObject*> buttons);

}  // namespace trx
