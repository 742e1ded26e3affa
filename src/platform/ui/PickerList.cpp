/*
 * Opens a list of the entries on the stage and turns a tap in it into the selection. Each open()
 * builds a new popup, and _popup both holds it and marks the picker as open. Choosing an entry,
 * touching beside the list, the back button, a new data provider and leaving the stage all end in
 * close().
 */
#include "platform/ui/PickerList.hpp"

#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/ui/KeyStack.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/Theme.hpp"

#include <algorithm>

namespace trx::ui {

namespace {

constexpr double naturalWidth = 130;
constexpr double mostRows = 7.5;  // the half row shows that there are more
constexpr double frameWidth = 2;

/// Covers the stage, so that nothing else is touched, and frames a list beside the button that opened it.
class DropDown : public Control {
public:
    DropDown(Ref<List> list, const Rectangle& button) : _list(std::move(list)), _button(button) {}

protected:
    void initialize() override { addChild(_list); }

    Point layOut() override {
        const Rectangle stage = Stage::getInstance().area();
        // Three entries get three rows, twenty get 7.5 and scroll.
        const double height = std::min<double>(std::ssize(_list->cells()), mostRows) * Theme::current().rowHeight;
        const double below = _button.bottom() + frameWidth;
        _list->setSize(_button.width, height);
        // On a stage 480 high, a list of 150 under a button from 400 to 430 would end at 582, so
        // it goes above, at 400 - 2 - 150 = 248.
        _list->setPosition(_button.x, below + height < stage.height ? below : _button.y - frameWidth - height);
        return {stage.width, stage.height};
    }

    void drawBackground(Renderer& renderer) override {
        Theme::current().popup.draw(renderer, _list->bounds().inflated(frameWidth, frameWidth));
    }

private:
    Ref<List> _list;
    Rectangle _button;
};

}  // namespace

void PickerList::construct() {
    Button::construct();
    setWidth(naturalWidth);
    triggered.add(this, &PickerList::open);
}

void PickerList::onDispose() {
    // The popup is a child of the stage, not of this button, and would otherwise stay behind.
    close();
    Button::onDispose();
}

void PickerList::setDataProvider(Ref<ListCollection> collection) {
    close();
    _collection = std::move(collection);
    setSelectedIndex(-1);
}

void PickerList::setSelectedIndex(int index) {
    if (!_collection || index < 0 || index >= _collection->length()) index = -1;
    // Set even if the index stays the same, since the collection behind it may be another one.
    setLabel(index < 0 ? "" : _labelOf(*_collection, index));
    if (std::exchange(_selectedIndex, index) != index) changed.dispatch();
}

void PickerList::open() {
    if (_popup || !stage() || !_collection || _collection->length() == 0) return;
    const auto list = make<List>();
    list->setItemRendererFactory([labelOf = _labelOf] { return make<LabelItemRenderer>(labelOf); });
    list->setDataProvider(_collection);
    list->setSelectedIndex(_selectedIndex);
    // Listens for the tap and not for a changed selection, so that tapping the current entry
    // closes the list too.
    list->triggered.add(this, [this](int index) {
        close();
        setSelectedIndex(index);
    });

    _popup = stage()->addChild(make<DropDown>(list, boundsIn(*stage())));
    // Lays the popup out now, because scrolling to the selected entry below needs the list's final
    // size.
    _popup->validate();
    _popup->touched.add(this, [this](const Touch& touch) {
        // Touches on the list arrive here too, but with a part of the list as their target.
        if (touch.phase == TouchPhase::Began && touch.target() == _popup) close();
    });
    KeyStack::pushBackButton(_popup, {this, &PickerList::close});
    list->scrollToDisplayIndex(_selectedIndex);
    list->revealScrollBars();
}

}  // namespace trx::ui
