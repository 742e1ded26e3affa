#include "game/screen/setUp/GarageBackdrop.hpp"

#include "kelve/KelvEngine.hpp"
#include "kelve/levels/ALevel.hpp"
#include "kelve/screen/ALevelScreen.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Tween.hpp"

#include <algorithm>
#include <cmath>

namespace trx {

namespace {
// At full blur.
constexpr double blurStrength = 2;
constexpr double blurResolution = 0.5;

/// The filter's, relative to the screen's.
double resolutionAt(double blur) {
    return std::lerp(1, blurResolution, blur);
}
}  // namespace

void GarageBackdrop::freeze(double blur) {
    cancelCallbacks();
    _filter.disposeAndReset();
    // A picture blurred at once needs no more pixels than its blur keeps: at 2560x1440, 3.7 MB rather than 15.
    takePicture(resolutionAt(blur));
    setBlur(blur);
    if (_filter) _filter->prepare(*_screen.levelScreenShot());  // here, not in the frame that first draws it
    _frozen = true;
    applyToScene();
}

void GarageBackdrop::thaw() {
    cancelCallbacks();
    _screen.disposeLevelScreenShot();
    _filter.disposeAndReset();
    _frozen = false;
    applyToScene();
}

void GarageBackdrop::blurTo(double blur, double delay, double seconds, Callback<> onComplete) {
    // The scene has not changed since it was frozen, and its picture is drawn again as sharp as the sharpest moment of
    // the way needs, now, so that no frame of the way waits for it.
    const double sharpest = resolutionAt(std::min(blur, _blur));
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
    if (!_screen.createLevelScreenShot(sharpness)) return _filter.disposeAndReset();
    if (!_filter) {
        _filter = make<BlurFilter>();
        _filter->setCached(true);
    }
    _screen.addChildAt(_screen.levelScreenShot(), 0)->setFilter(_filter);
    _sharpness = sharpness;
}

void GarageBackdrop::setBlur(double blur) {
    _blur = blur;
    if (!_filter) return;
    _filter->setBlurX(blur * blurStrength);
    _filter->setBlurY(blur * blurStrength);
    _filter->setResolution(resolutionAt(blur));
}

}  // namespace trx
