/*
 * Holds an input action in the button's name: the button itself is what InputActions is given to
 * hold and to release.
 */
#include "platform/scene/VirtualButton.hpp"

#include "platform/scene/InputActions.hpp"

namespace trx {

VirtualButton::VirtualButton(std::string name, VirtualButtonParams params)
    : buttonAction(std::move(params.buttonAction)), buttonChannel(params.buttonChannel), _name(std::move(name)) {}

void VirtualButton::triggerOn() {
    // Ends the earlier hold even if buttonAction has been changed or emptied since.
    triggerOff();
    if (!buttonAction.empty()) InputActions::getInstance().hold(*this, buttonAction, buttonChannel);
}

void VirtualButton::triggerOff() {
    InputActions::getInstance().release(*this);
}

}  // namespace trx
