/*
 * Shows a borrowed panel beside an item while the mouse hovers over it. A touch event leads to
 * showRollOver(), which asks the subclass for a filled panel, places it and adds it to the item's
 * parent. Leaving the item, removal from the stage and disposal all end in hideRollOver().
 */
#include "kelve/display/rollOver/RollOverSource.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"

namespace trx {

Point RollOverSource::getCorrectPositionOffset(const DisplayObject& source, const DisplayObject& popUp,
                                               double stageWidth, double spacingY) {
    const Point origin = source.localToGlobal({});
    Point offset{static_cast<double>(half(source.width()) - half(popUp.width())), -(popUp.height() + spacingY)};
    // The edge checks use stage coordinates, while the result stays relative to the source.
    const int left = toInt32(origin.x + offset.x);
    if (left < 0) offset.x = half(source.width()) - origin.x;
    // On a stage 800 wide, a source at x 780 and a pop-up 100 wide give an offset of -80, so the
    // pop-up ends exactly at the right edge.
    if (left + popUp.width() > stageWidth) offset.x = stageWidth - origin.x - popUp.width();
    // With no room above, the pop-up goes below the source, at the same spacing.
    if (toInt32(origin.y - popUp.height()) - spacingY < 0) offset.y = source.height() + spacingY;
    return offset;
}

void RollOverSource::construct() {
    Sprite::construct();
    touched.add(this, &RollOverSource::onTouch);
}

void RollOverSource::onDispose() {
    // The panel must leave the parent first, as it belongs to someone else and may be shown again.
    hideRollOver();
    Sprite::onDispose();
}

void RollOverSource::setGraphic(Ref<DisplayObject> graphic) {
    if (graphic == _graphic) return;
    _graphic.disposeAndReset();
    if (graphic) _graphic = addChild(graphic);
}

DisplayObject* RollOverSource::hitTest(Point local) {
    if (DisplayObject* child = Sprite::hitTest(local)) return child;
    return localBounds().contains(local) ? this : nullptr;
}

void RollOverSource::onTouch(Touch& touch) {
    if (!touch.isOn(this)) {
        hideRollOver();
    } else if (touch.phase == TouchPhase::Hover && !_shownRollOver) {
        showRollOver();
    }
}

void RollOverSource::refreshRollOver() {
    if (!_shownRollOver) return;
    // Showing afresh also repeats the placement, since new content may change the panel's size.
    hideRollOver();
    showRollOver();
}

void RollOverSource::showRollOver() {
    DisplayObject* panel = stage() ? prepareRollOver() : nullptr;
    if (!panel) return;
    panel->setPosition(position() + getCorrectPositionOffset(*this, *panel, stage()->stageWidth()));
    panel->setVisible(true);
    _shownRollOver = parent()->addChild(panel);
}

void RollOverSource::hideRollOver() {
    // The reference is cleared before the panel is touched, so a repeated call finds nothing to
    // do.
    if (DisplayObject* panel = std::exchange(_shownRollOver, nullptr)) {
        panel->setVisible(false);
        panel->removeFromParent();
    }
}

}  // namespace trx
