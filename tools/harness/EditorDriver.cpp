/*
 * Finds the vehicle editor's controls by the text that they show and works them with the harness's
 * taps and keys. A caption leads to its label, the label to its parent, and the search for an
 * input, switch or picker goes on inside that parent. Every tap goes through tapControl, which
 * scrolls, checks that the control can be hit, taps, and waits for the screens to settle, so the
 * next call finds the editor at rest.
 */
#include "harness/EditorDriver.hpp"

#include "game/window/VehicleEditWindow.hpp"
#include "harness/Harness.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/Scroller.hpp"
#include "platform/ui/StackScreenNavigator.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/ToggleSwitch.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

ui::Label* findLabel(std::string_view text) {
    Stage& stage = Stage::getInstance();
    // Labels are gathered only after every control has been validated, so the search sees the
    // texts as validation leaves them.
    for (ui::Control* control : findAll<ui::Control>(stage)) control->validate();
    ui::Label* last = nullptr;
    for (ui::Label* label : findAll<ui::Label>(stage)) {
        // The loop runs on after a match, which is what makes the last of several labels win.
        if (label->text() == text) last = label;
    }
    return last;
}

void scrollIntoView(const DisplayObject& control) {
    for (Sprite* around = control.parent(); around; around = around->parent()) {
        if (auto* scroller = dynamic_cast<ui::Scroller*>(around)) {
            // Aims for the middle of the visible part: a control centred at 900 in a scroller 400
            // high asks for position 700. The loop goes on outwards, so nested scrollers are each
            // moved.
            scroller->scrollToPosition(control.boundsIn(scroller->viewPort()).center() - scroller->size() / 2);
        }
    }
}

}  // namespace

void EditorDriver::open() {
    _game.event(VehicleEditWindow::VEHICLE_EDIT_WINDOW);
    _game.untilWindow("VehicleEditWindow");
}

bool EditorDriver::shows(std::string_view text) const {
    return findLabel(text) != nullptr;
}

Sprite& EditorDriver::labelled(std::string_view text) const {
    const ui::Label* label = findLabel(text);
    if (!label) throw HarnessFailure(fmt::format("the editor does not show \"{}\"", text));
    return *label->parent();
}

void EditorDriver::tapControl(DisplayObject& control) {
    scrollIntoView(control);
    const Point centre = control.localToGlobal(control.localBounds().center());
    const DisplayObject* hit = Stage::getInstance().hitTest(centre);
    // The hit may be something inside the control, such as its label, hence isWithin and not a
    // comparison of pointers.
    if (!hit || !hit->isWithin(&control)) throw HarnessFailure("a control of the editor is out of a finger's reach");
    _game.tap(centre);
    settle();
}

void EditorDriver::settle() {
    _game.waitUntil("the editor's screens to stop sliding", [] {
        // While one screen slides over another the navigator holds both, so a single child means
        // rest. An editor without a navigator counts as settled.
        const auto navigators = findAll<ui::StackScreenNavigator>(Stage::getInstance());
        return navigators.empty() || navigators.front()->numChildren() == 1;
    });
}

template <class Control>
void EditorDriver::tapInRow(std::string_view caption, std::size_t index) {
    const auto controls = findAll<Control>(labelled(caption));
    if (index >= controls.size()) throw HarnessFailure(fmt::format("the row \"{}\" has no such control", caption));
    tapControl(*controls[index]);
}

void EditorDriver::tap(std::string_view text) {
    tapControl(labelled(text));
}

void EditorDriver::type(std::string_view caption, std::string_view text, std::size_t field) {
    // type leaves its input focused, so one left from an earlier call gets Enter before another
    // row is tapped.
    for (ui::TextInput* input : findAll<ui::TextInput>(Stage::getInstance())) {
        if (input->hasFocus()) _game.pressKey(Key::Enter);
    }
    tapInRow<ui::TextInput>(caption, field);
    _game.pressKey(Key::Backspace);
    _game.type(text);
}

void EditorDriver::toggle(std::string_view caption) {
    tapInRow<ui::ToggleSwitch>(caption, 0);
}

void EditorDriver::openPicker(std::string_view caption) {
    tapInRow<ui::PickerList>(caption, 0);
}

void EditorDriver::pick(std::string_view caption, std::string_view entry) {
    openPicker(caption);
    // The entry is looked up only now, once openPicker has waited for the list.
    tap(entry);
}

void EditorDriver::goBack() {
    _game.pressKey(Key::Escape);
    settle();
}

}  // namespace trx
