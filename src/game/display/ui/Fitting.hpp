#pragma once

#include "platform/display/Image.hpp"

namespace trx {

/// An image of the registry's texture of that name. Throws an ArgumentError that names a texture which is missing.
Ref<Image> imageOf(std::string_view textureName);

/// Shows an object at its natural size or, if that is wider than `maxWidth`, evenly scaled down to it.
void shrinkToWidth(DisplayObject& object, double maxWidth);

/// Moves an object so that the middle of its bounds lies at `center`, in its parent's space.
void centerAt(DisplayObject& object, Point center);

}  // namespace trx
