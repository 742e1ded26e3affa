/*
 * Runs a list screen that can be left and come back to. addList() uses the place that restore()
 * stored, so the rows and that place have to be set before it. A chosen row runs its callback, and
 * dispatchPushEvent() sends the list's present place along on a phone, in the form that restore()
 * reads.
 */
#include "game/display/ui/vehicleEdit/panels/DrillDownScreen.hpp"

#include "platform/core/Value.hpp"
#include "platform/ui/Device.hpp"
#include "platform/ui/LabelItemRenderer.hpp"

namespace trx {

namespace {
constexpr const char* positionKey = "savedVerticalScrollPosition";
constexpr const char* indexKey = "savedSelectedIndex";

bool onPhone() {
    return !ui::Device::getInstance().isTablet;
}
}  // namespace

void DrillDownScreen::construct() {
    Screen::construct();
    _header = addChild(make<ui::Header>());
    _list = make<ui::List>();
    _list->setDataProvider(make<ui::ListCollection>());
    _list->setItemRendererFactory([] { return make<ui::LabelItemRenderer>(ui::labelField(&Row::label), onPhone()); });
}

void DrillDownScreen::restore(const Value& pushData) {
    savedVerticalScrollPosition = pushData[positionKey].number();
    savedSelectedIndex = pushData[indexKey].integer(-1);
}

void DrillDownScreen::addList() {
    setFillingChild(addChild(_list));
    // Lays the screen out now, so that the list has its size before it is told where to scroll.
    validate();
    _list->scrollToPosition({0, savedVerticalScrollPosition});
    if (!onPhone()) return startListening();
    // Nothing listens yet, so this lights the row during the transition without running its
    // choose(). startListening() clears it at the end.
    _list->setSelectedIndex(savedSelectedIndex);
    on(TRANSITION_IN_COMPLETE).addOnce(this, &DrillDownScreen::startListening);
}

void DrillDownScreen::setRows(std::vector<Row> rows) {
    _list->dataProvider()->removeAll();
    for (Row& row : rows) _list->dataProvider()->addItem(std::move(row));
}

void DrillDownScreen::startListening() {
    // Cleared before the listener is added, so that this is not taken for a choice and the same
    // row can be picked again.
    _list->setSelectedIndex(-1);
    _list->changed.add(this, &DrillDownScreen::onListChanged);
    _list->revealScrollBars();
}

void DrillDownScreen::onListChanged() {
    if (const Row* row = _list->dataProvider()->itemAt<Row>(_list->selectedIndex())) row->choose();
}

void DrillDownScreen::dispatchPushEvent(std::string_view type) {
    const Value place =
        Value::map({{positionKey, _list->verticalScrollPosition()}, {indexKey, _list->selectedIndex()}});
    dispatchEvent(type, false, onPhone() ? place : Value());
}

}  // namespace trx
