#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

/// An item that shows a panel beside itself while the mouse hovers over it. The panel is only borrowed: it sits in the
/// item's parent meanwhile, and is taken out again before either ends.
class RollOverSource : public Sprite {
public:
    /// From the source's position to the pop-up's: centred above it, unless that would leave the stage.
    static Point getCorrectPositionOffset(const DisplayObject& source, const DisplayObject& popUp, double stageWidth,
                                          double spacingY = 2);

    DisplayObject* graphic() const { return _graphic; }
    /// Goes on top; the previous one is disposed.
    void setGraphic(Ref<DisplayObject> graphic);

    /// The whole item takes touches, also where a disabled button lets them through.
    DisplayObject* hitTest(Point local) override;

protected:
    void construct() override;
    void onRemovedFromStage() override { hideRollOver(); }
    void onDispose() override;

    /// Fills the panel for this item and gives it; null for none.
    virtual DisplayObject* prepareRollOver() = 0;
    /// Brings the panel up to date if it is showing.
    void refreshRollOver();

private:
    void onTouch(Touch& touch);
    void showRollOver();
    void hideRollOver();

    Ref<DisplayObject> _graphic;
    Weak<DisplayObject> _shownRollOver;
};

}  // namespace trx
