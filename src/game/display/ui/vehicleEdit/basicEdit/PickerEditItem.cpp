/*
 * Offers texts to pick from, each wrapped in an Entry, so that the list can show its `t` and
 * select() can find it by equality.
 */
#include "game/display/ui/vehicleEdit/basicEdit/PickerEditItem.hpp"

namespace trx {

void PickerEditItem::construct() {
    LabeledEditItem::construct();
    _list = addChild(make<ui::PickerList>(ui::labelField(&Entry::t)));
    // Gives the list an empty collection, so that select() and getSelectedValue() have one to ask
    // before any items are set.
    setItems({});
}

void PickerEditItem::setItems(const std::vector<std::string>& texts) {
    const auto entries = make<ui::ListCollection>();
    for (const std::string& text : texts) entries->addItem(Entry{text});
    _list->setDataProvider(entries);
}

int PickerEditItem::select(const std::string& value) {
    const int index = _list->dataProvider()->getItemIndex(Entry{value});
    if (index >= 0) _list->setSelectedIndex(index);
    return index;
}

std::string PickerEditItem::getSelectedValue() const {
    const Entry* entry = _list->dataProvider()->itemAt<Entry>(_list->selectedIndex());
    // An entry with an empty text gives the same result as no selection; hasSelection() tells them
    // apart.
    return entry ? entry->t : "";
}

}  // namespace trx
