#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

namespace trx {

class NineSliceImage;
class Texture;

/// What makes a photo look like an instant camera's print.
struct InstantPrint {
    /// The paper behind a photo of that size, with its wide strip below. Its pivot is the photo's centre. A paper that
    /// is shown scaled draws its rim at the inverse texture scale, so that the rim keeps its size on screen.
    static Ref<NineSliceImage> paper(Point photoSize);
    /// A copy of the same size in points, with just enough pixels to be shown at `scale` without jagged edges.
    static Ref<Texture> reduced(Ref<Texture> photo, double scale);
};

}  // namespace trx
