/*
 * Adds light effects over a plain bar, all of them held as alpha values. setProgress() places them
 * and starts the blinks, _fastConsume() lights the glow and flares, and _update() lets everything
 * fade, so without regular updates a lit effect stays on.
 */
#include "game/display/ui/progress/ProgressBarAdvanced.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/ui/Fitting.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Random.hpp"

namespace trx {

namespace {

/// From a flare's left edge to its middle.
constexpr double flareReach = 16;

Ref<EmptyImage> light(std::string_view textureName) {
    auto image = make<EmptyImage>(AAssets::getTexture(textureName));
    image->setBlendMode(BlendMode::Add);
    return image;
}

void fade(DisplayObject& image, double step) {
    image.setAlpha(image.alpha() - step);
}

}  // namespace

ProgressBarAdvanced::ProgressBarAdvanced(std::string_view progressTextureName, int blickTimes, double upTolerance)
    : ProgressBar(progressTextureName),
      progressImg2(imageOf("progress_gas2")),
      progressFlare(light("progress_gas_particle")),
      progressFlare2(light("progress_gas_particle2")),
      gassRefill(light("progress_xp")),
      _blickTimes(blickTimes),
      _upTolerance(upTolerance) {}

void ProgressBarAdvanced::construct() {
    ProgressBar::construct();
    // The list's type is spelled out because the references are of two types and must convert to a
    // common pointer.
    for (Image* effect : std::initializer_list<Image*>{progressImg2, progressFlare, progressFlare2, gassRefill}) {
        addChild(effect)->setAlpha(0);
    }
    progressFlare->setScale(1.8);
    progressFlare->setY(-26);
    progressFlare2->setY(-10);
    gassRefill->setWidth(progressImg2->width());
}

void ProgressBarAdvanced::setProgress(double value) {
    // The first write passes even if it equals the initial 0.5, since the fill has not been
    // cropped yet.
    if (std::exchange(_written, true) && value == progress()) return;

    const double before = progress();
    ProgressBar::setProgress(value);
    // The glow is squeezed rather than cropped, and the flares follow its right end: a glow 116
    // wide puts them at x = 100.
    progressImg2->setScaleX(progress());
    progressFlare->setX(progressImg2->width() - flareReach);
    progressFlare2->setX(progressFlare->x());

    if (_blickTimes > 0 && value > before && value - before > _upTolerance) {
        crop(*gassRefill, progress());
        gassRefill->setAlpha(1);
        // The first blink is lit here, so _update() has one fewer to relight.
        _remainingBlinks = _blickTimes - 1;
    }
}

void ProgressBarAdvanced::_fastConsume() {
    progressImg2->setAlpha(1);
    // A random strength at each call makes the flare flicker.
    progressFlare->setAlpha(0.4 + 0.3 * randomUnit());
    progressFlare2->setAlpha(1);
}

void ProgressBarAdvanced::_update() {
    fade(*progressImg2, 0.05);
    fade(*progressFlare, 0.1);
    fade(*progressFlare2, 0.05);
    // A blink must fade out before the next is lit: at 0.08 a call it is gone after 13 calls, and
    // the 14th relights it if any remain.
    if (gassRefill->alpha() > 0) {
        fade(*gassRefill, 0.08);
    } else if (_remainingBlinks > 0) {
        --_remainingBlinks;
        gassRefill->setAlpha(1);
    }
}

}  // namespace trx
