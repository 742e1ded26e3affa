/*
 * Shows the player's balances above the purchase question for one driver, then carries out the
 * purchase when the buy button is released.
 */
#include "game/window/BuyDriverWindow.hpp"

#include "game/display/ui/currency/CurrencyDisplay.hpp"
#include "game/gameSetup/drivers/Driver.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/window/Purchase.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

namespace {

constexpr int textWidth = 350;
constexpr int balancesTop = 30;
constexpr int gap = 30;

}  // namespace

BuyDriverWindow::BuyDriverWindow(const std::string& driverID) : _driver(DriverPresets::getDriver(driverID)) {
    if (!_driver) throw ArgumentError("there is no driver \"" + driverID + "\"");
}

void BuyDriverWindow::initialize() {
    const auto balances = graphics->addChild(make<CurrencyDisplay>(false));
    balances->setPosition(half(margin + textWidth + rightMargin), balancesTop);
    balances->setUpdateEnabled(true);
    // The question starts below the balances, whatever their height: a bottom edge at 62.5 is cut
    // to 62 and puts it at 92.
    ask(_driver->name, Price::of(*_driver), textWidth, toInt32(balances->bounds().bottom()) + gap, gap,
        {this, &BuyDriverWindow::buyDriver});
}

void BuyDriverWindow::buyDriver() {
    // A failed attempt leaves the window open and sends no event.
    if (!attempt(Purchase::of(*_driver), "BuyDriverWindow")) return;
    requestClose();
    processGameEvent(DRIVER_BOUGHT_EVENT, true, Value::map({{"ID", _driver->ID}}));
}

}  // namespace trx
