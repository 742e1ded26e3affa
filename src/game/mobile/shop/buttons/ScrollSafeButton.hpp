#pragma once

#include "kelve/display/button/Button.hpp"

#include <optional>

namespace trx {

/// A button that is released only by a touch that began on it and also ends on it.
class ScrollSafeButton : public Button {
public:
    using Button::Button;

    bool keepDownStateOnRollOut = false;

protected:
    void onTouch(Touch& touch) override;

private:
    void press();

    std::optional<int> _touchPointID;
};

}  // namespace trx
