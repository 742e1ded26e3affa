#include "game/display/advancedFont/TextScaling.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>

namespace trx {
namespace {

/// The styles' blur widths hold as they stand for this font size, in points, at this render scale.
constexpr double referenceSize = 22;
constexpr double referenceScale = 1.2;
constexpr double shadowDistance = 3;  // points
constexpr double finestScale = 3;     // a number atlas still fits at this

struct Resolution {
    double pixelsPerPoint = std::min(Stage::getInstance().pixelsPerPoint(), finestScale);
};

}  // namespace

TextFilters filtersInRenderPixels(TextFilters filters, double fontPixels, double renderScale) {
    const double weight = std::sqrt(std::max(fontPixels, 0.0) / renderScale / referenceSize);
    for (TextFilter& filter : filters) {
        if (filter.distance != 0) {
            filter.distance = shadowDistance * renderScale;
        } else {
            filter.blurX *= weight * renderScale / referenceScale;
            filter.blurY *= weight * renderScale / referenceScale;
        }
    }
    return filters;
}

double textPixelsPerPoint() {
    return singleton<Resolution>().pixelsPerPoint;
}

}  // namespace trx
