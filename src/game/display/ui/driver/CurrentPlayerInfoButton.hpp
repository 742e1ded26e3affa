#pragma once

#include "game/display/ui/driver/DriverInfoButton.hpp"

namespace trx {

/// Always shows the player's current driver.
class CurrentPlayerInfoButton : public DriverInfoButton {
public:
    CurrentPlayerInfoButton();

protected:
    void construct() override;
};

}  // namespace trx
