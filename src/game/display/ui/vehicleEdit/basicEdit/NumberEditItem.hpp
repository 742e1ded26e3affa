#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/EditItem.hpp"
#include "platform/ui/NumericStepper.hpp"

namespace trx {

/// A caption and a stepper, at first on 50 of 0 to 100.
class NumberEditItem : public LabeledEditItem {
public:
    static constexpr const char* changeTrace = "numeric stepper change:";

    ui::NumericStepper& stepper() const { return *_stepper; }

protected:
    void construct() override;

private:
    Ref<ui::NumericStepper> _stepper;
};

}  // namespace trx
