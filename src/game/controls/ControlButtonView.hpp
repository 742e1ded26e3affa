#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Quad;

/// A rectangle that takes touches whatever is drawn in it, and reports that rectangle as its bounds.
class ControlButtonView : public Sprite {
public:
    explicit ControlButtonView(const Rectangle& hitRectangle) : _hitRectangle(hitRectangle) {}

    void changeHitTestRectangle(int x, int y, int width, int height);
    /// Shades the rectangle grey, for good.
    void showTouchArea();

    DisplayObject* icon() const { return _icon; }
    /// A new icon takes the place of the old one, which is disposed.
    void setIcon(Ref<DisplayObject> icon);

    Rectangle boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;

private:
    void fitTouchArea();

    Rectangle _hitRectangle;
    Ref<DisplayObject> _icon;
    Ref<Quad> _touchArea;
};

}  // namespace trx
