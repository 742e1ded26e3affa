/*
 * Crops an image to a horizontal band of its texture by moving the texture coordinates and the
 * height together, which keeps the glyph unscaled.
 */
#include "game/display/numbers/ClippedImage.hpp"

#include <algorithm>

namespace trx {

ClippedImage::ClippedImage(Ref<Texture> texture) : Image(texture), _scaledHeight(texture->height()) {}

void ClippedImage::setVerticalPosition(double ratio) {
    // 0.3 gives the band 0 to 0.3, and 1.7 gives 0.7 to 1.
    const double top = std::clamp(ratio - 1, 0.0, 1.0);
    const double bottom = std::clamp(ratio, 0.0, 1.0);
    _ratio = ratio;
    _scaledHeight = texture()->height() * (bottom - top);
    setTexCoords({Point{0, top}, {1, top}, {0, bottom}, {1, bottom}});
    resize(texture()->width(), _scaledHeight);
}

}  // namespace trx
