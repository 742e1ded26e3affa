#pragma once

#include "game/display/Placement.hpp"
#include "platform/display/Image.hpp"

namespace trx {

/// An image of the registry's texture of that name. Throws an ArgumentError that names a texture which is missing.
Ref<Image> imageOf(std::string_view textureName);

/// Moves an object so that the middle of its bounds lies at `center`, in its parent's space.
void centerAt(DisplayObject& object, Point center);

}  // namespace trx
