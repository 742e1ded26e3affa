#pragma once

#include "platform/display/Image.hpp"

#include <vector>

namespace trx {

class GeometryDefinition;

/// The blueprint's white drawings, each an image with a texture of its own, placed by its pivot. Whatever is smaller
/// than one unit gives no image.
namespace blueprint {

using Images = std::vector<Ref<Image>>;

/// An outline in the part's frame or, for a concave polygon, its convex pieces filled with purple.
Images shape(const GeometryDefinition& shape);
/// Around the origin.
Images ring(double innerRadius, double outerRadius);
/// On the line through the origin at that angle.
Images bar(double from, double to, double radians);

}  // namespace blueprint

}  // namespace trx
