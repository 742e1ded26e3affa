/*
 * Lines up an optional icon and a progress bar, and repeats the layout when the icon, its scale or
 * the spacing changes.
 */
#include "game/display/hud/ProgressBarIcon.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/progress/ProgressBarAdvanced.hpp"

namespace trx {

// The bar exists from here on, so progressBar() works even before construct() adds it as a child.
ProgressBarIcon::ProgressBarIcon(int blinks, double riseTolerance)
    : _bar(make<ProgressBarAdvanced>("progress_gas", blinks, riseTolerance)) {}

void ProgressBarIcon::construct() {
    Sprite::construct();
    addChild(_bar);
    updateGraphic();
}

void ProgressBarIcon::_update() {
    _bar->_update();
}

void ProgressBarIcon::setIconTextureName(std::string_view textureName) {
    if (textureName == _iconTextureName) return;
    _iconTextureName = textureName;
    // After an empty name the icon stays null, and the layout moves the bar to 0 without any
    // spacing.
    _icon.disposeAndReset();
    if (!textureName.empty()) _icon = addChild(imageOf(textureName));
    updateGraphic();
}

void ProgressBarIcon::setIconScale(double scale) {
    _iconScale = scale;
    updateGraphic();
}

void ProgressBarIcon::setSpacing(int spacing) {
    _spacing = spacing;
    updateGraphic();
}

void ProgressBarIcon::updateGraphic() {
    if (_icon) {
        _icon->setScale(_iconScale);
        place(*_icon, anchor::left, {0, 0});
    }
    // An icon 39.6 wide with a spacing of 5 puts the bar at 45. Half the background's height
    // centres it on y 0.
    _bar->setPosition(_icon ? std::round(_icon->width()) + _spacing : 0, -_bar->background->height() / 2);
}

}  // namespace trx
