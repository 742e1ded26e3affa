#pragma once

#include "platform/text/TextFilter.hpp"

namespace trx {

/// A style's filters in render pixels, for a font of `fontPixels` at `renderScale`. An outline is as wide in points on
/// every screen, and grows with the font, though more slowly: small print stays legible and titles look solid.
TextFilters filtersInRenderPixels(TextFilters filters, double fontPixels, double renderScale);

/// The pixels per point that text is really drawn at, whatever scale it is laid out at: the screen's own, as it was at
/// the first text. Resampling to the screen would soften every edge.
double textPixelsPerPoint();

}  // namespace trx
