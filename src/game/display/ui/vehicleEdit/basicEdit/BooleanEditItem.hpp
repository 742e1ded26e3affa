/*
 * Adds a switch after the caption and hands it out for the owner to set and read; it is there once
 * construct() has run.
 */
#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/EditItem.hpp"
#include "platform/ui/ToggleSwitch.hpp"

namespace trx {

/// A caption and a switch.
class BooleanEditItem : public LabeledEditItem {
public:
    ui::ToggleSwitch& toggleSwitch() const { return *_toggleSwitch; }

protected:
    void construct() override {
        LabeledEditItem::construct();
        _toggleSwitch = addChild(make<ui::ToggleSwitch>());
    }

private:
    Ref<ui::ToggleSwitch> _toggleSwitch;
};

}  // namespace trx
