#pragma once

#include "platform/ui/Control.hpp"
#include "platform/ui/Layout.hpp"

namespace trx::ui {

/// A container that lays its children out in a row or a column, or leaves them where they are.
class LayoutGroup : public Control {
public:
    explicit LayoutGroup(const Layout& layout = {}) : _layout(layout) {}

    const Layout& layout() const { return _layout; }
    void setLayout(const Layout& layout);

    /// The group is at least this large, and aligns its children within that.
    void setMinimumSize(Point size);
    /// Anchors one child of a row or a column to both of its ends: it takes the length that the others leave.
    void setFillingChild(Control* child);

protected:
    Point layOut() override;
    bool solid() const override { return false; }

private:
    Point extentOfChildren() const;
    Point lineUp();

    Layout _layout;
    Point _minimumSize;
    Weak<Control> _fillingChild;
};

}  // namespace trx::ui
