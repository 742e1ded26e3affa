#pragma once

#include "platform/ui/Button.hpp"
#include "platform/ui/LabelItemRenderer.hpp"

namespace trx::ui {

/// A button that shows the chosen one of its entries, and drops a list of them over everything else on the stage.
class PickerList : public Button {
public:
    explicit PickerList(LabelFunction labelOf) : Button({}, {}, Style::DropDown), _labelOf(std::move(labelOf)) {}

    ListCollection* dataProvider() const { return _collection; }
    /// Leaves nothing selected.
    void setDataProvider(Ref<ListCollection> collection);
    /// -1 for none, which is also what an index without an entry selects.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    bool isOpen() const { return _popup != nullptr; }
    void open();
    void close() { _popup.disposeAndReset(); }

    Signal<> changed;

protected:
    void construct() override;
    void onRemovedFromStage() override { close(); }
    void onDispose() override;

private:
    LabelFunction _labelOf;
    Ref<ListCollection> _collection;
    int _selectedIndex = -1;
    Ref<Control> _popup;
};

}  // namespace trx::ui
