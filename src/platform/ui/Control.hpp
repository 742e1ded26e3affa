#pragma once

#include "platform/display/Sprite.hpp"

namespace trx::ui {

/// Base of the kit's controls. A control is a rectangle from its origin: as large as its content asks for, unless a
/// width or height is set, which resizes it and never scales it.
///
/// Changes only mark a control. It is laid out when it is next measured, touched or drawn, or by validate().
class Control : public Sprite {
public:
    /// Without its scale.
    Point size() const;
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Goes back to the width that the content asks for.
    void clearWidth();

    /// A disabled control is drawn faded and does not react.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// Asks for a new layout of this control and of those around it. Needed by hand only after moving or resizing a
    /// child that is not a control.
    void invalidate();
    /// Builds the control if that is still to do, and lays it out if anything has changed.
    void validate();

    Rectangle boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer) override;

protected:
    /// Runs once, at the first validation or on reaching the stage, whichever comes first.
    virtual void initialize() {}
    /// Places the children and returns the size that they ask for.
    virtual Point layOut() = 0;
    /// Draws what lies under the children.
    virtual void drawBackground(Renderer&) {}
    /// Whether the whole rectangle takes touches, and not only the children.
    virtual bool solid() const { return true; }

    /// For layOut(): the size that was set, or `natural` where none was.
    Point sizeOr(Point natural) const { return {_width.value_or(natural.x), _height.value_or(natural.y)}; }
    Rectangle frame() const { return {0, 0, size().x, size().y}; }

    void onAddedToStage() override { initializeOnce(); }
    void onChildrenChanged() override { invalidate(); }

private:
    void initializeOnce();

    std::optional<double> _width;
    std::optional<double> _height;
    Point _size;
    bool _enabled = true;
    bool _initialized = false;
    bool _invalid = true;
    bool _validating = false;
};

}  // namespace trx::ui
