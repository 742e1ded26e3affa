/*
 * Shows the run's distance, the next mark and the best distance in one row, with a cup before the
 * best. Either setter skips values already shown; otherwise it rewrites its own text and lays out
 * the whole row.
 */
#include "game/display/hud/RecordView.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "platform/core/Numbers.hpp"

#include <fmt/core.h>

namespace trx {

void RecordView::construct() {
    Sprite::construct();
    _distanceIcon = addChild(imageOf("ico_distance"));
    _cup = addChild(imageOf("ico_gold_cup"));
    _runText = addChild(GFont::_getFontStyleLargeWhite());
    _bestText = addChild(GFont::_getFontStyleLargeWhite());
    _runText->_disposeWhenSetText = _bestText->_disposeWhenSetText = true;
    place(*_distanceIcon, anchor::left, {0, 0});
}

void RecordView::_bestWaypoints(int currentMeters, int nextMeters) {
    const std::pair run{currentMeters, nextMeters};
    if (std::exchange(_shownRun, run) == run) return;
    // The bracket opened here is closed by the best distance's text, so that the cup stands inside
    // it.
    _runText->_setText(fmt::format("{}m / {}m (", currentMeters, nextMeters));
    layOut();
}

void RecordView::_newRecord(int bestMeters) {
    if (std::exchange(_shownBest, bestMeters) == bestMeters) return;
    _bestText->_setText(fmt::format("{}m)", bestMeters));
    layOut();
}

void RecordView::layOut() {
    constexpr int cupStep = 5;  // so that the cup does not tremble as the digits change
    // The row is built from left to right, as each place depends on the right edge of the item
    // before.
    place(*_runText, anchor::left, {_distanceIcon->bounds().right(), 0});
    // A right edge of 143 gives 137, or 27 whole steps, so the cup goes to 135. It stays there for
    // edges from 141 up to just under 146.
    const double cupX = toInt32((_runText->bounds().right() - 6) / cupStep) * cupStep;
    place(*_cup, anchor::left, {cupX, 0});
    place(*_bestText, anchor::left, {_cup->bounds().right(), 0});
}

}  // namespace trx
