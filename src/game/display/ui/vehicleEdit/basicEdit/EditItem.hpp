#pragma once

#include "platform/ui/Label.hpp"
#include "platform/ui/LayoutGroup.hpp"

namespace trx {

/// Base of the editor's field items. An item is passive: its owner fills it, and reads it back on Save.
class EditItem : public ui::LayoutGroup {
public:
    static constexpr double gap = 10;
    static constexpr const char* placeholder = "-placeholder-";

    /// The name of the field that the item edits. The delete signals carry it.
    std::string propertyID;

protected:
    explicit EditItem(const ui::Layout& layout) : LayoutGroup(layout) {}
};

/// An item whose first child is its caption.
class LabeledEditItem : public EditItem {
public:
    ui::Label& label() const { return *_label; }
    const std::string& labelText() const { return _label->text(); }
    void setLabelText(std::string text) { _label->setText(std::move(text)); }

protected:
    explicit LabeledEditItem(const ui::Layout& layout = ui::Layout::row(ui::Alignment::Center, gap),
                             const char* caption = placeholder)
        : EditItem(layout), _label(make<ui::Label>(caption)) {}

    void construct() override {
        EditItem::construct();
        addChild(_label);
    }

private:
    Ref<ui::Label> _label;
};

}  // namespace trx
