#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

namespace trx {

class Quad;
class Texture;

/// What makes a photo look like an instant camera's print.
struct InstantPrint {
    /// The paper behind a photo of that size, with its wide strip below. Its pivot is the photo's centre.
    static Ref<Quad> paper(Point photoSize);
    /// A copy of the same size in points, with just enough pixels to be shown at `scale` without jagged edges.
    static Ref<Texture> reduced(Ref<Texture> photo, double scale);
};

}  // namespace trx
