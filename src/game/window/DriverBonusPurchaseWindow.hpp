#pragma once

#include "game/window/ABasicExternalWindow.hpp"

namespace trx {

/// Lists the bonuses that a driver can buy. A choice opens its confirmation, and a purchase closes both.
class DriverBonusPurchaseWindow : public ABasicExternalWindow {
public:
    /// The kinds on sale of which fewer than two are held.
    static std::vector<std::string> getBonusesForPurchase(const std::vector<std::string>& currentBonuses);

    DriverBonusPurchaseWindow(int index, std::string driverID, Value params = {});

    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;

    /// The slot that was tapped. A purchase fills the next free one, whatever this says.
    int index() const { return _index; }

protected:
    void initialize() override;
    void onExternalWindowWillClose() override;

private:
    int _index;
    std::string _driverID;
    bool _bonusBought = false;
};

}  // namespace trx
