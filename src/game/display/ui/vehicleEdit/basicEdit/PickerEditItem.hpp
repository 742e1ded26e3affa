#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/EditItem.hpp"
#include "game/display/ui/vehicleEdit/basicEdit/EditItemTextures.hpp"
#include "platform/ui/PickerList.hpp"

namespace trx {

/// A caption and a pick list of texts.
class PickerEditItem : public LabeledEditItem, public EditItemTextures<PickerEditItem> {
public:
    ui::PickerList& list() const { return *_list; }

    /// Leaves nothing selected.
    void setItems(const std::vector<std::string>& texts);
    /// Selects the first entry with that text and gives its index. Without one it gives -1 and changes nothing.
    int select(const std::string& value);
    bool hasSelection() const { return _list->selectedIndex() >= 0; }
    /// Empty when nothing is selected.
    std::string getSelectedValue() const;

protected:
    void construct() override;

private:
    struct Entry {
        std::string t;
        bool operator==(const Entry&) const = default;
    };

    Ref<ui::PickerList> _list;
};

}  // namespace trx
