#pragma once

#include "game/level/LevelEvents.hpp"
#include "game/window/ABasicExternalWindow.hpp"

namespace trx {

class MTextField;
class UpgradeProgressBar;
class VehicleData;

/// Sells the levels of one upgrade of the current vehicle, one a press.
class BuyUpgradeWindow : public ABasicExternalWindow {
public:
    static constexpr const char* BUY_UPGRADE_WINDOW = LevelEvents::BUY_UPGRADE;
    /// Sent when the window starts to close.
    static constexpr const char* BUY_UPGRADE_WINDOW_CLOSE = LevelEvents::BUY_UPGRADE_CLOSED;

    /// By a kind's number in UpgradeConstants. Any other number throws a RangeError.
    explicit BuyUpgradeWindow(int upgradeID);

    void requestClose() override;

protected:
    void initialize() override;

private:
    /// Gives the lower edge of the icon and the texts.
    void addBuyButton();
    void addHeading(const DisplayObject& icon);
    void onVehicleDataUpdate();
    void buyUpgrade();

    int levelsBought() const;
    int levelsOnOffer() const;
    int nextLevelPrice() const;

    int _upgradeID;
    VehicleData& _vehicle;
    Ref<UpgradeProgressBar> _pips;
    Ref<Button> _buyBtn;
    Ref<MTextField> _priceTextField;
};

}  // namespace trx
