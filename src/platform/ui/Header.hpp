#pragma once

#include "platform/ui/LayoutGroup.hpp"

namespace trx::ui {

/// The bar above a screen, with items at its left and right and a title or one item between them.
class Header : public Control {
public:
    LayoutGroup& leftItems() const { return *_left; }
    LayoutGroup& rightItems() const { return *_right; }
    /// In place of the title, or of an earlier item. It is narrowed if the sides leave it too little room.
    void setCenterItem(Ref<Control> item);
    void setTitle(std::string title);

protected:
    void construct() override;
    Point layOut() override;
    void drawBackground(Renderer& renderer) override;

private:
    Ref<LayoutGroup> _left;
    Ref<LayoutGroup> _right;
    Ref<Control> _center;
};

}  // namespace trx::ui
