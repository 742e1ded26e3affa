#include "game/screen/setUp/GarageBackdrop.hpp"

#include "kelve/KelvEngine.hpp"
#include "kelve/levels/ALevel.hpp"
#include "kelve/screen/ALevelScreen.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Tween.hpp"

#include <algorithm>
#include <cmath>

namespace trx {

namespace {
// At full blur.
constexpr double blurStrength = 2;
constexpr double blurResolution = 0.5;
/// Pixels a point that a blur is worked out at, at most: at the default window's size, half its sharpness.
constexpr double blurDensity = 0.75;
/// The faintest blur that is worked out; a fainter one fades the picture blurred so much over the sharp one.
constexpr double faintest = 0.3;

/// How far, in points, a blur spreads.
double spreadAt(double blur) {
    return blur * blurStrength / std::lerp(1, blurResolution, blur);
}

/// The blur's sharpness, relative to the screen's.
double filterResolution() {
    return std::min(blurResolution, blurDensity / Stage::getInstance().pixelsPerPoint());
}

/// The scene's picture's, relative to the screen's: a blur needs no more pixels than it keeps.
double sharpnessAt(double blur) {
    return blur < faintest ? 1 : filterResolution();
}
}  // namespace

void GarageBackdrop::freeze(double blur) {
    cancelCallbacks();
    _filter.disposeAndReset();
    // A picture blurred at once needs no more pixels than its blur keeps: at 2560x1440, 3.7 MB rather than 15.
    takePicture(sharpnessAt(blur));
    setBlur(blur);
    if (_filter) _filter->prepare(*_blurred);  // here, not in the frame that first draws it
    _frozen = true;
    applyToScene();
}

void GarageBackdrop::thaw() {
    cancelCallbacks();
    _blurred.disposeAndReset();
    _screen.disposeLevelScreenShot();
    _filter.disposeAndReset();
    _frozen = false;
    applyToScene();
}

void GarageBackdrop::blurTo(double blur, double delay, double seconds, Callback<> onComplete) {
    // The scene has not changed since it was frozen, and its picture is drawn again as sharp as the sharpest moment of
    // the way needs, now, so that no frame of the way waits for it.
    const double sharpest = sharpnessAt(std::min(blur, _blur));
    if (_frozen && _filter && sharpest > _sharpness) takePicture(sharpest);
    tween(this, seconds)
        .delay(delay)
        .ease(easeInOut)
        .to([this] { return _blur; }, [this](double value) { setBlur(value); }, blur)
        .onComplete(std::move(onComplete));
}

void GarageBackdrop::applyToScene() const {
    ALevel* scene = _screen.currentLevel();
    if (!scene) return;
    const ExternalWindow* window = _screen.openedExtWindow();
    scene->setVisible(!_frozen);
    _screen.engine().setPlaying(!_frozen && !(window && window->stopSimulation));
}

void GarageBackdrop::takePicture(double sharpness) {
    _blurred.disposeAndReset();
    if (!_screen.createLevelScreenShot(sharpness)) return _filter.disposeAndReset();
    if (!_filter) {
        _filter = make<BlurFilter>();
        _filter->setCached(true);
        _filter->setResolution(filterResolution());
    }
    Image& sharp = *_screen.levelScreenShot();
    _screen.addChildAt(&sharp, 0);
    _blurred = make<Image>(sharp.texture());
    _screen.addChildAt(_blurred, 1)->setFilter(_filter);
    _sharpness = sharpness;
    setBlur(_blur);
}

void GarageBackdrop::setBlur(double blur) {
    _blur = blur;
    if (!_filter) return;
    // A strength of 1 spreads by 1 / resolution points.
    const double strength = spreadAt(std::max(blur, faintest)) * _filter->resolution();
    _filter->setBlurX(strength);
    _filter->setBlurY(strength);
    _blurred->setAlpha(std::min(blur / faintest, 1.0));
    _screen.levelScreenShot()->setVisible(blur < faintest);  // hidden behind the blur otherwise
}

}  // namespace trx
