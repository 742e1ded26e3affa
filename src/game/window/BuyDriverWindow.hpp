#pragma once

#include "game/window/BuyQuestionWindow.hpp"

namespace trx {

class Driver;

/// Confirms the purchase of a driver, under the player's balances.
class BuyDriverWindow : public BuyQuestionWindow {
public:
    static constexpr const char* BUY_DRIVER_WINDOW = "buyDriverWnd";
    /// Sent while the window is closing. Its parameter is "ID".
    static constexpr const char* DRIVER_BOUGHT_EVENT = "driverBoughtEvt";

    /// Throws an ArgumentError for a driver that is not in the catalogue.
    explicit BuyDriverWindow(const std::string& driverID);

protected:
    void initialize() override;
    /// The buy button was released.
    void buyDriver();

private:
    Driver* _driver;
};

}  // namespace trx
