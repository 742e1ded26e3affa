#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Button;

/// A driver's bonuses as icon buttons, then a "+" for the first free slot.
class DriverBonusesDisplay : public Sprite {
public:
    /// An icon's game event. Its parameters are "bonusID" and "index".
    static constexpr const char* SHOW_BONUS = "showDrvBnsWnd";

    /// `gridWidth` is the number of columns.
    void updateDriver(std::string_view driverID, int gridWidth = 1);
    const std::string& currentDriverID() const { return _driverID; }
    /// Whether the "+" shows.
    void showButtonsForUnusedSlots(bool show);

    int spacingX = 5;
    int spacingY = 2;
    /// The "+" was pressed: the free slot and the driver's id.
    Signal<int, const std::string&> onBonusBuyClicked_Sig;

private:
    Ref<Button> makeIconButton(const std::string& bonusID);
    Ref<Button> makeBuyButton(int slot);

    std::string _driverID;
    Weak<Button> _buyButton;
    bool _showBuyButton = true;
};

}  // namespace trx
