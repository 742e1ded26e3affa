#pragma once

#include "game/window/BuyQuestionWindow.hpp"

namespace trx {

/// Confirms the purchase of a bonus, which goes into the driver's next free slot.
class BuyBonusWindow : public BuyQuestionWindow {
public:
    static constexpr const char* BONUS_BOUGHT_EVENT = "bonusBoughtEvt";

    BuyBonusWindow(std::string bonusID, std::string driverID, Value params = {});

protected:
    void initialize() override;
    /// The buy button was released.
    void buyVehicle();

private:
    std::string _bonusID;
    std::string _driverID;
    /// In gems, as it stood when the question was put.
    int _price;
};

}  // namespace trx
