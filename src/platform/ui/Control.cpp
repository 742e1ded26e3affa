/*
 * Keeps a cached layout. Setters mark the control and the controls around it, and the next
 * measuring, hit test or drawing calls layOut() and stores the resulting size.
 */
#include "platform/ui/Control.hpp"

namespace trx::ui {

namespace {
constexpr double disabledAlpha = 0.5;

/// Raises a flag for the length of a scope, exceptions included.
struct Raised {
    explicit Raised(bool& which) : flag(which) { flag = true; }
    ~Raised() { flag = false; }
    bool& flag;
};
}  // namespace

Point Control::size() const {
    const_cast<Control*>(this)->validate();  // the layout is a cache of the control's settings
    return _size;
}

void Control::setWidth(double width) {
    // An unset width differs from every number, so the first call always marks the control.
    if (std::exchange(_width, width) != width) invalidate();
}

void Control::setHeight(double height) {
    if (std::exchange(_height, height) != height) invalidate();
}

void Control::clearWidth() {
    if (std::exchange(_width, std::nullopt)) invalidate();
}

void Control::setEnabled(bool enabled) {
    // Enabling sets full opacity, whatever alpha was set before.
    if (std::exchange(_enabled, enabled) != enabled) setAlpha(enabled ? 1 : disabledAlpha);
}

void Control::invalidate() {
    for (Sprite* sprite = this; sprite; sprite = sprite->parent()) {
        auto* control = dynamic_cast<Control*>(sprite);
        // Plain sprites in between are passed over, so the controls beyond them are still marked.
        if (!control) continue;
        if (control->_validating) return;  // the change is that control's own doing
        control->_invalid = true;
    }
}

void Control::initializeOnce() {
    if (!std::exchange(_initialized, true)) initialize();
}

void Control::validate() {
    // A size() call from within layOut() ends here and reads the previous size instead of
    // recursing.
    if (!_invalid || _validating || disposed()) return;
    initializeOnce();
    const Raised validating(_validating);
    _invalid = false;
    // With a set width of 80 and a natural size of 120 by 30, the size is 80 by 30.
    _size = sizeOr(layOut());
}

Rectangle Control::boundsUnder(const Matrix& matrix) const {
    return matrix.boundsOf(frame());
}

DisplayObject* Control::hitTest(Point local) {
    validate();
    if (DisplayObject* hit = Sprite::hitTest(local)) return hit;
    return solid() && frame().contains(local) ? this : nullptr;
}

void Control::render(Renderer& renderer) {
    validate();
    drawBackground(renderer);
    Sprite::render(renderer);
}

}  // namespace trx::ui
