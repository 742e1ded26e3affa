#include "game/screen/setUp/GarageBackdrop.hpp"

#include "kelve/KelvEngine.hpp"
#include "kelve/levels/ALevel.hpp"
#include "kelve/screen/ALevelScreen.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Tween.hpp"

namespace trx {

namespace {
// At full blur.
constexpr double blurStrength = 2;
constexpr double blurResolution = 0.5;
}  // namespace

void GarageBackdrop::freeze(double blur) {
    cancelCallbacks();
    _filter.disposeAndReset();
    if (_screen.createLevelScreenShot()) {
        _filter = make<BlurFilter>();
        _filter->setCached(true);
        _screen.addChildAt(_screen.levelScreenShot(), 0)->setFilter(_filter);
    }
    setBlur(blur);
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

void GarageBackdrop::setBlur(double blur) {
    _blur = blur;
    if (!_filter) return;
    _filter->setBlurX(blur * blurStrength);
    _filter->setBlurY(blur * blurStrength);
    _filter->setResolution(std::lerp(1, blurResolution, blur));
}

}  // namespace trx
