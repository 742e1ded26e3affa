/*
 * Declares a window of fixed width that is given a bonus ID and looks up the texts and picture
 * only when it is initialized.
 */
#pragma once

#include "game/display/ui/driver/DriverBonusesDisplay.hpp"
#include "game/window/ABasicExternalWindow.hpp"

namespace trx {

/// Says what one driver bonus does.
class DriverBonusInfoWindow : public ABasicExternalWindow {
public:
    // An alias, so the two names cannot drift apart.
    static constexpr const char* SHOW_DRIVER_BONUS_WINDOW = DriverBonusesDisplay::SHOW_BONUS;
    static constexpr int WINDOW_WIDTH = 350;
    static constexpr int WINDOW_MARGIN = 20;
    static constexpr int SPACING_Y = 20;

    explicit DriverBonusInfoWindow(std::string bonusID);

protected:
    void initialize() override;

private:
    std::string _bonusID;
};

}  // namespace trx
