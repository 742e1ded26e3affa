#pragma once

#include "Bitmap.hpp"
#include "Picture.hpp"

namespace bake {

/// Whole pixels needed for a length in points.
int pixelsFor(double points, double scale);

/// Draws a picture at exactly `scale` pixels per point. May be called from several threads.
Bitmap render(const Picture& picture, double scale);

}  // namespace bake
