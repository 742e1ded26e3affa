/*
 * Keeps a hit rectangle apart from what is drawn: bounds and hit tests use the rectangle alone,
 * while the icon and the grey shade are mere children.
 */
#include "game/controls/ControlButtonView.hpp"

#include "platform/display/Quad.hpp"

namespace trx {

void ControlButtonView::changeHitTestRectangle(int x, int y, int width, int height) {
    _hitRectangle = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                     static_cast<double>(height)};
    if (_touchArea) fitTouchArea();
}

void ControlButtonView::showTouchArea() {
    if (_touchArea) return;
    // Added at index 0 to lie behind the icon. Its size of 1 by 1 is replaced at once by
    // fitTouchArea, which needs _touchArea to be set.
    _touchArea = addChildAt(make<Quad>(1, 1, 0x808080), 0);
    _touchArea->setAlpha(0.3);
    fitTouchArea();
}

void ControlButtonView::fitTouchArea() {
    _touchArea->setPosition(_hitRectangle.x, _hitRectangle.y);
    _touchArea->resize(_hitRectangle.width, _hitRectangle.height);
}

void ControlButtonView::setIcon(Ref<DisplayObject> icon) {
    // Setting the same icon again must stop here, or the line that disposes the old icon would
    // dispose the new one.
    if (icon.get() == _icon.get()) return;
    // The position is taken over before the old icon is disposed. A null icon just removes the old
    // one.
    if (icon && _icon) icon->setPosition(_icon->position());
    _icon.disposeAndReset();
    if (icon) _icon = addChild(icon);
}

Rectangle ControlButtonView::boundsUnder(const Matrix& matrix) const {
    return matrix.boundsOf(_hitRectangle);
}

// Answers with the view itself, so a touch on the icon also counts as the view's.
DisplayObject* ControlButtonView::hitTest(Point local) {
    return visible() && touchable() && _hitRectangle.contains(local) ? this : nullptr;
}

}  // namespace trx
