/*
 * Draws a background and a fill on top, and shortens the fill to the progress.
 */
#include "game/display/ui/progress/ProgressBar.hpp"

#include "game/display/ui/Fitting.hpp"

#include <algorithm>

namespace trx {

ProgressBar::ProgressBar(std::string_view progressTextureName)
    : background(imageOf("progress_bg")), progressImg(imageOf(progressTextureName)) {}

void ProgressBar::construct() {
    Sprite::construct();
    addChild(background);
    addChild(progressImg);
}

void ProgressBar::setProgress(double progress) {
    // Written so that NaN, which fails the comparison, becomes 0.
    _progress = progress > 0 ? std::min(progress, 1.0) : 0;
    crop(*progressImg, _progress);
}

void ProgressBar::crop(Image& image, double fraction) {
    // Texture and width are cut by the same fraction, so the picture keeps its proportions: 0.25
    // shows the left quarter at a quarter of the width.
    image.setTexCoords({{{0, 0}, {fraction, 0}, {0, 1}, {fraction, 1}}});
    image.setScaleX(fraction);
}

}  // namespace trx
