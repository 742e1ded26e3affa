/*
 * Joins the icon gauge and a distance text into one fuel display. Fuel levels and the
 * fast-consumption signal go straight to the bar, while changes to the icon or spacing also move
 * the text.
 */
#include "game/display/hud/FuelTankView.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/hud/ProgressBarIcon.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/progress/ProgressBarAdvanced.hpp"

#include <fmt/core.h>

namespace trx {

void FuelTankView::construct() {
    FuelGauge::construct();
    _gauge = addChild(make<ProgressBarIcon>(2, 0));
    _distance = addChild(GFont::_getFontStyleLargeWhite(20));
    _distance->_disposeWhenSetText = true;
    // This also puts the text in its first place, so both children must exist by now.
    setSpacing(5);
}

void FuelTankView::_update() {
    _gauge->_update();
}

void FuelTankView::_setGassDistanceView(int meters) {
    // The new value is stored as the old one is compared, and an unchanged distance costs no new
    // text. The first call passes because nothing is stored yet.
    if (std::exchange(_shownMeters, meters) == meters) return;
    _distance->_setText(fmt::format("{}m", meters));
    updateGraphic();
}

void FuelTankView::_showGassDistanceView(bool show) {
    _distance->setVisible(show);
}

ProgressBarAdvanced& FuelTankView::progressBar() const {
    return _gauge->progressBar();
}

void FuelTankView::setIconTextureName(std::string_view textureName) {
    _gauge->setIconTextureName(textureName);
    updateGraphic();
}

void FuelTankView::setIconScale(double scale) {
    _gauge->setIconScale(scale);
    updateGraphic();
}

void FuelTankView::setSpacing(int spacing) {
    _gauge->setSpacing(spacing);
    updateGraphic();
}

// Reads the bar's position, so the gauge must have laid itself out first. A bar at 45 with a
// background 120 wide puts the text at 170.
void FuelTankView::updateGraphic() {
    const ProgressBarAdvanced& bar = progressBar();
    place(*_distance, anchor::left, {bar.x() + bar.background->width() + 5, 0});
}

void FuelTankView::showFuel(double share) {
    progressBar().setProgress(share);
}

void FuelTankView::showFastConsume() {
    progressBar()._fastConsume();
}

}  // namespace trx
